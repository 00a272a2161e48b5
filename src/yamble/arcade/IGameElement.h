#pragma once
// Every piece below a tap game's roots (lanes, HUD, pause, splash, countdown): set up once by
// the game controller, then updated by it on every frame of play. The food game has an
// interface of the same shape of its own.
namespace Yamble::ArcadeShooting {

class YArcShootGameController;

class IGameElement {
  public:
    virtual ~IGameElement() = default;
    virtual void InitGameElement(YArcShootGameController& gc) = 0;
    virtual void UpdateGameElement(float dt) = 0;
};

}  // namespace Yamble::ArcadeShooting

#pragma once
// Every piece below a food game's root: set up once by the game controller, then updated by
// it every frame, inactive pieces included.
namespace Yamble::Food {

class YFGameController;

class IGameElement {
  public:
    virtual ~IGameElement() = default;
    virtual void InitGameElement(YFGameController& gc) = 0;
    virtual void UpdateGameElement(float dt) = 0;
};

}  // namespace Yamble::Food

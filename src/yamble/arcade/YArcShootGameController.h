#pragma once
// The scene controller of a timed tap game: a countdown, then the play time, during which
// accepted taps score; pause freezes whichever phase is current. It sets up and drives every
// game element under its roots and keeps the best score in the arcade system's memory (the
// game decides when it is saved).
//
//   counting down (countdown timer) -> playing (play timer) -> ended (neither)
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/arcade/ArcadeEvents.h"
#include "yamble/arcade/IGameElement.h"
#include "yamble/arcade/YArcShootSystem.h"
#include "yamble/chrono/Timer.h"
#include "yamble/core/ISceneController.h"
#include "yamble/core/YObservable.h"

namespace Yamble::ArcadeShooting {

class YArcShootObject;

class YArcShootGameController : public Engine::Component, public Core::ISceneController {
  public:
    Engine::Event<const TappedObjectEv&> OnObjectTapped;
    Engine::Event<const InitGameEv&> OnInitGame;
    Engine::Event<> OnStartGame;
    Engine::Event<> OnEndGame;
    Engine::Event<float> OnRemainingTime;  // seconds left, every running frame of play
    Engine::Event<const CountingDownEv&> OnPreStart;

    Core::YObservable<int> CurrentScore{0};
    Core::YObservable<int> HighScore{0};
    Core::YObservable<bool> IsPaused{false};

    // The starter owns and drives this controller, so it outlives every use of it.
    Core::ISceneStarter* SceneStarter = nullptr;

    std::vector<Engine::Ref<Engine::SceneObject>> rootObjects;
    float countdownSec = 0;  // 0: play starts on the first frame
    float playTimeSec = 60;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Scores the object's kind while the game is interactable; whether the tap counted.
    bool OnTappedObject(YArcShootObject& obj);
    void TogglePause() { IsPaused.Next(!IsPaused.Value); }

    bool IsPlaying() const { return _isPlaying; }
    // True starts play (OnStartGame, then the play timer); false ends it (OnEndGame).
    void SetIsPlaying(bool isPlaying);
    bool IsInteractable() const { return _isPlaying && !IsPaused.Value; }
    YArcShootSystem* System() const { return _system.Get(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("rootObjects", &YArcShootGameController::rootObjects);
        f.Field("countdownSec", &YArcShootGameController::countdownSec);
        f.Field("playTimeSec", &YArcShootGameController::playTimeSec);
    }

  private:
    void InitElements();
    void UpdatePlay(float dt);
    void UpdateCountdown(float dt);

    Engine::Ref<YArcShootSystem> _system;
    bool _isPlaying = false;
    std::vector<Engine::InterfaceRef<IGameElement>> _gameElements;  // no element twice
    std::optional<Chrono::Timer> _timerCountdown;
    std::optional<Chrono::Timer> _timerPlaying;
};

}  // namespace Yamble::ArcadeShooting

/*
 * Takes a tap game from its countdown through timed play to its end, raising events as it goes.
 * InitSceneController has to run first: it finds the keeper of the best score, sets up the
 * elements and arms the countdown. After that UpdateSceneController steps one phase per frame, and
 * a timer that runs out moves the game on through SetIsPlaying. Taps arrive through OnTappedObject
 * and change the scores.
 */
#include "yamble/arcade/YArcShootGameController.h"

#include <algorithm>

#include "yamble/arcade/YArcShootObject.h"
#include "yamble/core/NoxEngine.h"

namespace Yamble::ArcadeShooting {

void YArcShootGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    SceneStarter = &sceneStarter;
    if (Core::NoxEngine* engine = sceneStarter.Engine())
        _system.Reset(engine->GetSystem<YArcShootSystem>());
    InitElements();
    _timerCountdown.emplace(countdownSec);
    // Without an arcade system the game still runs: the best starts at 0 and lives only in
    // HighScore.
    const int saved = _system ? _system->HighScore() : 0;
    HighScore.Next(saved);
    if (OnInitGame.HasSubscribers()) OnInitGame(InitGameEv{saved, playTimeSec});
}

// Elements subscribe to the events here, before the high score and OnInitGame are raised.
void YArcShootGameController::InitElements() {
    for (const Engine::Ref<Engine::SceneObject>& ref : rootObjects) {
        const Engine::SceneObject* root = ref.Get();
        if (!root) continue;
        for (IGameElement* element : root->GetComponentsInChildren<IGameElement>(true)) {
            // An element reachable from two listed roots turns up twice; kept twice, it would also
            // be updated twice a frame.
            const bool known = std::any_of(
                _gameElements.begin(), _gameElements.end(),
                [&](const Engine::InterfaceRef<IGameElement>& e) { return e.Refers(element); });
            if (known) continue;
            element->InitGameElement(*this);
            _gameElements.emplace_back(element);
        }
    }
}

// Pause freezes every phase: timers, elements and movement.
void YArcShootGameController::UpdateSceneController(float dt) {
    if (IsPaused.Value) return;
    if (_isPlaying)
        UpdatePlay(dt);
    else if (_timerCountdown)
        UpdateCountdown(dt);
}

void YArcShootGameController::UpdatePlay(float dt) {
    for (const Engine::InterfaceRef<IGameElement>& ref : _gameElements)
        if (IGameElement* element = ref.Get()) element->UpdateGameElement(dt);
    if (!_timerPlaying) return;
    if (_timerPlaying->UpdateTimer(dt)) {
        // With 60 seconds of play and 12 elapsed, this reports 48.
        OnRemainingTime(playTimeSec - _timerPlaying->GetCurrentTime());
        return;
    }
    // Dropped before OnEndGame is raised, so a subscriber that starts play again keeps its new
    // timer.
    _timerPlaying.reset();
    SetIsPlaying(false);
}

// The frame in which the countdown runs out only starts play.
void YArcShootGameController::UpdateCountdown(float dt) {
    if (_timerCountdown->UpdateTimer(dt)) {
        OnPreStart(CountingDownEv{dt, _timerCountdown->GetDeltaTime()});
        return;
    }
    // With the countdown gone, nothing is stepped once play has ended, so no second round starts
    // by itself.
    _timerCountdown.reset();
    SetIsPlaying(true);
}

void YArcShootGameController::SetIsPlaying(bool isPlaying) {
    _isPlaying = isPlaying;
    if (!isPlaying) {
        OnEndGame();
        return;
    }
    OnStartGame();
    _timerPlaying.emplace(playTimeSec);
}

bool YArcShootGameController::OnTappedObject(YArcShootObject& obj) {
    const YArcShootObjectModel* model = obj.Model();
    if (!IsInteractable() || !model) return false;
    CurrentScore.Next(CurrentScore.Value + model->score);
    // With a best of 40, going from 38 to 43 lifts both scores to 43; merely equalling the best
    // writes nothing.
    if (HighScore.Value < CurrentScore.Value) {
        HighScore.Next(CurrentScore.Value);
        if (YArcShootSystem* system = _system.Get()) system->SetHighScore(HighScore.Value);
    }
    if (OnObjectTapped.HasSubscribers())
        OnObjectTapped(TappedObjectEv{model, obj.ObjectRect().Position(), CurrentScore.Value});
    return true;
}

}  // namespace Yamble::ArcadeShooting

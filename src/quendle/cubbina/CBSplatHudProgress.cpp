/*
 * Feeds the score, best score and time texts from the game controller's events and animates the
 * score on taps. Setup stores the score's colour before a pop can change it, since PopStep blends
 * back to that colour. A tap starts the tweener, which drives PopStep from 0 to 1.
 */
#include "quendle/cubbina/CBSplatHudProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "quendle/cubbina/NumberText.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/arcade/YArcShootObjectModel.h"

namespace Quendle::Cubbina {

using Yamble::ArcadeShooting::InitGameEv;
using Yamble::ArcadeShooting::TappedObjectEv;

void CBSplatHudProgress::InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) {
    if (const Engine::Text* score = txtCurScore.Get()) _initColor = score->color;
    gc.OnInitGame.Add(*this, [this](const InitGameEv& ev) { InitGame(ev); });
    gc.CurrentScore.Subscribe(*this, [this](int v) { ShowNumber(txtCurScore.Get(), v); });
    gc.HighScore.Subscribe(*this, [this](int v) { ShowNumber(txtHighScore.Get(), v); });
    gc.OnRemainingTime.Add(*this, [this](float timeLeft) { ShowTime(timeLeft); });
    gc.OnObjectTapped.Add(*this, [this](const TappedObjectEv& ev) { Pop(ev); });
    // Play stops where it is at the end: a pop in progress would stay half done.
    gc.OnEndGame.Add(*this, [this] {
        _tweener.Stop();
        // At t = 1 the pop colour drops out of the blend, leaving scale 1 and the initial colour.
        PopStep(_initColor, 1);
    });
}

void CBSplatHudProgress::InitGame(const InitGameEv& ev) {
    ShowNumber(txtHighScore.Get(), ev.HighScore);
    ShowNumber(txtCurScore.Get(), 0);
    ShowNumber(txtTime.Get(), ev.Time);  // the shortest form: 60, not 60.0
}

void CBSplatHudProgress::ShowTime(float timeLeft) {
    // Rounded down, so 59.9 seconds left reads 59, and 0 already shows during the last second.
    ShowNumber(txtTime.Get(), int(std::floor(timeLeft)));
}

void CBSplatHudProgress::Pop(const TappedObjectEv& ev) {
    // A tap that carries no model pops in the normal colour.
    const bool bonus = ev.Model && ev.Model->tag == BonusTag;
    const Engine::Color pop = bonus ? _bonusColor : _normalColor;
    _tweener.Start(nullptr, Yamble::Tween::Timing(kPopDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this, pop](float t) { PopStep(pop, t); });
}

void CBSplatHudProgress::PopStep(Engine::Color pop, float t) {
    Engine::Text* score = txtCurScore.Get();
    if (!score) return;
    t = std::clamp(t, 0.0f, 1.0f);
    // Falls from 1.1 at t = 0 to 1 at t = 1; halfway it is 1.1 - 0.1 * 0.5 = 1.05.
    const float s = kPopScale - (kPopScale - 1) * t;
    score->Rect().localScale = {s, s, 1};
    score->color = Engine::Color::Lerp(pop, _initColor, t);
}

}  // namespace Quendle::Cubbina

/*
 * Runs two one-shot tweens in a row: the first moves the rect along the curve, and its callback,
 * Arrive, plays the sound and starts the second, which scales the rect. InitScreenComponent
 * chooses the screen event that triggers Move, and neither tween advances without
 * UpdateScreenComponent.
 */
#include "quendle/common/QDBezierMove.h"

#include "engine/scene/SceneCheck.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/food/FoodFx.h"

namespace Quendle {

using Yamble::Core::UIRectExt;
using Yamble::UI::HideState;
using Yamble::UI::ShowState;

namespace {

// Null as soon as one link of the chain is missing.
Yamble::Audio::YSfxManager* SfxOf(Yamble::UI::YScreen& screen) {
    Yamble::Core::ISceneStarter* starter = screen.SceneStarter();
    Yamble::Core::NoxEngine* engine = starter ? starter->Engine() : nullptr;
    auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
    return audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr;
}

}  // namespace

void QDBezierMove::InitScreenComponent(Yamble::UI::YScreen& screen) {
    _sfx.Reset(SfxOf(screen));
    _rt = &Rect();
    // Only one event is subscribed to, so with isOnHide set showState has no effect, and the other
    // way round.
    if (isOnHide) {
        screen.OnHide.Add(*this, [this](HideState s) {
            if (s == hideState) Move();
        });
    } else {
        screen.OnShow.Add(*this, [this](ShowState s) {
            if (s == showState) Move();
        });
    }
}

void QDBezierMove::Move() {
    if (!_rt) return;  // not set up by a screen
    const Engine::Vec2 from = UIRectExt::Pos(*_rt);
    // From (0, 0) to (200, 0) the control point is (180, 0) + (50, 100) = (230, 100).
    const Engine::Vec2 control = from + (toPos - from) * kControlShare + kControlOffset;
    _bezier.Start([this] { Arrive(); }, from, toPos, control, duration, delay)
        .Cur.Add([this](Engine::Vec2 p) { UIRectExt::SetPos(*_rt, p); });
}

void QDBezierMove::Arrive() {
    Yamble::Food::PlaySfx(_sfx.Get(), sfxDone);
    _pulser
        .Start(nullptr, Yamble::Anim::YAnimFactory::PulseSteps(1, 1, Yamble::Tween::Easing::Linear),
               true)
        .OnLerp.Add([this](Engine::Vec2 s) { UIRectExt::SetScale(*_rt, s); });
}

void QDBezierMove::CheckScene(const QDBezierMove& move, Engine::SceneCheck& check) {
    const Engine::Vec2 scale = UIRectExt::Scale(move.Rect());
    if (scale.x != 1 || scale.y != 1)
        check.Problem(
            "the object is scaled; its landing pulse ends at scale 1, so size it instead");
}

void QDBezierMove::UpdateScreenComponent(float dt) {
    // The curve goes first, so a pulse that Arrive starts during this call already gets the same
    // dt below.
    _bezier.Update(dt);
    _pulser.Update(dt);
}

}  // namespace Quendle

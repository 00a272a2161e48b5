/*
 * Builds ready-made pulse, fade and slide tweens for a scene object, and runs one tween with a
 * completion callback. Except for Slide, which moves its rect at once, the builders only configure
 * a tween, whose start value is read when it is played. Play arms the wrapper, and the owner's
 * Update calls carry the tween forward until it reports that it has finished.
 */
#include "yamble/tween/components/Tweener.h"

#include "engine/scene/SceneObject.h"
#include "yamble/tween/core/CTweenFade.h"
#include "yamble/tween/core/CTweenMove.h"
#include "yamble/tween/core/CTweenScale.h"

namespace Yamble::Tween {

std::unique_ptr<ITween> Tweener::Pulse(Engine::SceneObject& object, float targetScale,
                                       float duration, int loop) {
    return std::make_unique<CTweenScale>(
        TargetType::UIRect, object,
        ScaleData({targetScale, targetScale}, duration, Easing::OutQuad, 0),
        LoopData(loop, Loop::Yoyo));
}

std::unique_ptr<ITween> Tweener::Fade(Engine::SceneObject& object, float alpha, TargetType type,
                                      float duration) {
    return std::make_unique<CTweenFade>(object, alpha, duration, type, true);
}

std::unique_ptr<ITween> Tweener::FadeIn(Engine::SceneObject& object, TargetType type,
                                        float duration) {
    return Fade(object, 1, type, duration);
}

std::unique_ptr<ITween> Tweener::FadeOut(Engine::SceneObject& object, TargetType type,
                                         float duration) {
    return Fade(object, 0, type, duration);
}

// The only step ends at alpha 1, so the flip on start snaps the object to 0 when played; Yoyo then
// supplies the way back.
std::unique_ptr<ITween> Tweener::FadeInOut(Engine::SceneObject& object, float duration,
                                           TargetType type) {
    return std::make_unique<CTweenFade>(object.name, type, object,
                                        MakeSteps({FadeData(1, duration, Easing::OutQuad, 0)}),
                                        LoopData(1, Loop::Yoyo), true);
}

std::unique_ptr<ITween> Tweener::Slide(Engine::RectTransform& rect, Engine::Vec2 from,
                                       float duration) {
    // The resting place is saved before the rect moves and becomes the tween's target. With the
    // rect at (100, 50) and from {0, 10}, it jumps to (100, 40) and slides back to (100, 50).
    const Engine::Vec2 p = rect.anchoredPosition;
    rect.anchoredPosition = {p.x - from.x, p.y - from.y};
    Engine::SceneObject& object = rect.Object();
    return std::make_unique<CTweenMove>(object.name, object, p, duration, Easing::OutQuad,
                                        TargetType::UIRect);
}

std::unique_ptr<ITween> Tweener::SlideFromBottom(Engine::RectTransform& rect, float duration) {
    return Slide(rect, {0, 10}, duration);
}

std::unique_ptr<ITween> Tweener::SlideFromRight(Engine::RectTransform& rect, float duration) {
    return Slide(rect, {-10, 0}, duration);
}

void Tweener::Play(OnCompleteCallback callback) {
    if (_tween) {
        _tween->FastForward();
        _tween->Play();
    }
    // The callback of an interrupted play is replaced here without being called.
    _callback = std::move(callback);
    _playing = true;
}

bool Tweener::Update(float dt) {
    if (!_playing) return false;
    if (_tween && _tween->UpdateTween(dt)) return true;
    // Cleared before the callback runs, so that a Play made inside it leaves the flag set.
    _playing = false;
    // Taken out first: the callback may play this Tweener again with a new one.
    const OnCompleteCallback callback = std::move(_callback);
    // Must come before the call, or it would erase a callback newly set by that Play.
    _callback = nullptr;
    if (callback) callback();
    return true;
}

}  // namespace Yamble::Tween

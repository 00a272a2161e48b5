/*
 * Animates a hand picture with three independent tweens for alpha, scale and position, which
 * advance only through UpdateGameElement. Point and Move first call Show, then start the scale or
 * position tween. The step callbacks look the hand up again each time, so a hand that has gone is
 * skipped.
 */
#include "quendle/food/QDFingerTutor.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/ImageExtensions.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;

void QDFingerTutor::InitGameElement(Yamble::Food::YFGameController&) {}

void QDFingerTutor::UpdateGameElement(float dt) {
    _twFade.Update(dt);
    _twMove.Update(dt);
    _twPingpong.Update(dt);
}

void QDFingerTutor::Show() {
    if (Engine::Image* hand = imgHand.Get()) hand->Object().SetActive(true);
    Fade(1, nullptr);
}

void QDFingerTutor::Hide() {
    _twFade.Stop();
    _twPingpong.Stop();
    // Deactivation waits in the fade's callback; done at once, it would cut the fade off.
    Fade(0, [this] {
        if (Engine::Image* hand = imgHand.Get()) hand->Object().SetActive(false);
    });
}

void QDFingerTutor::Point(Engine::Vec2 pos) {
    Show();
    Engine::RectTransform* rt = HandRect();
    if (!rt) return;
    rt->SetPosition(pos);
    _twPingpong.Start(nullptr, 0.0f, 1.0f, fadeDuration, -1).Current.Add([this](float t) {
        if (Engine::RectTransform* r = HandRect()) {
            // The throb grows the hand by at most 2 percent: t = 0.5 gives a scale of 1.01.
            const float s = 1 + 0.02f * std::clamp(t, 0.0f, 1.0f);
            r->localScale.x = r->localScale.y = s;
        }
    });
}

void QDFingerTutor::Move(Engine::Vec2 from, Engine::Vec2 to, float duration,
                         std::function<void()> onDone) {
    Show();
    // The control point bends the path: from (0, 0) to (400, 0) it lies at (90, 100).
    const Engine::Vec2 control = from + (to - from) * 0.1f + Engine::Vec2{50, 100};
    _twMove.Start(std::move(onDone), from, to, control, duration, 0.0f)
        .Cur.Add([this](Engine::Vec2 p) {
            if (Engine::RectTransform* r = HandRect()) r->SetPosition(p);
        });
}

void QDFingerTutor::Fade(float to, std::function<void()> onDone) {
    Engine::Image* hand = imgHand.Get();
    // Without a hand onDone is dropped, not called.
    if (!hand) return;
    // Starts from the present alpha, so a fade that interrupts another goes on without a jump.
    _twFade.Start(std::move(onDone), Yamble::Tween::Timing(fadeDuration), hand->color.a, to, true)
        .OnLerp.Add([this](float a) {
            if (Engine::Image* h = imgHand.Get()) ImageExtensions::SetAlpha(*h, a);
        });
}

Engine::RectTransform* QDFingerTutor::HandRect() const {
    Engine::Image* hand = imgHand.Get();
    return hand ? &hand->Rect() : nullptr;
}

}  // namespace Quendle::Food

#pragma once
// The hint hand: points at one spot with a gentle throb, or travels once along a curve to
// show a drag; fades in and out. Positions are world positions.
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/tween/interpolation/YAnimPingPong.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Quendle::Food {

class QDFingerTutor : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Engine::Ref<Engine::Image> imgHand;
    float fadeDuration = 0.2f;  // a fade, and one leg of the throb

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    void Show();
    // Fades out, then deactivates; a running move goes on.
    void Hide();
    void Point(Engine::Vec2 pos);
    void Move(Engine::Vec2 from, Engine::Vec2 to, float duration, std::function<void()> onDone);
    void Fade(float to, std::function<void()> onDone);

    template <class F>
    static void Describe(F& f) {
        f.Field("imgHand", &QDFingerTutor::imgHand);
        f.Field("fadeDuration", &QDFingerTutor::fadeDuration);
    }

  private:
    Engine::RectTransform* HandRect() const;

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFade;
    Yamble::Tween::COneShot<Yamble::Tween::YAnimPingPong> _twPingpong;
    Yamble::Tween::COneShot<Yamble::Tween::YBezierCurve> _twMove;
};

}  // namespace Quendle::Food

#pragma once
// A screen decoration that flies to its place along a curve when its screen shows (or hides),
// lands with a sound and a squash-and-stretch pulse. The curve bulges past the straight line
// and to the upper right, so even a move to where it already is visibly swings out and back.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/audio/SoundId.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/YBezierCurve.h"
#include "yamble/ui/screens/YScreen.h"

namespace Engine {
class SceneCheck;
}
namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle {

class QDBezierMove : public Engine::Component, public Yamble::UI::YScreen::IScreenComponent {
  public:
    static constexpr float kControlShare = 0.9f;  // of the way, where the curve's pull sits
    static constexpr Engine::Vec2 kControlOffset{50, 100};

    bool isOnHide = false;
    Yamble::UI::ShowState showState = Yamble::UI::ShowState::WillShow;
    Yamble::UI::HideState hideState = Yamble::UI::HideState::WillHide;
    Engine::Vec2 toPos;  // anchored position
    float duration = 1;  // seconds
    float delay = 0;     // seconds
    std::string sfxDone;

    void InitScreenComponent(Yamble::UI::YScreen& screen) override;
    void UpdateScreenComponent(float dt) override;
    void Move();

    // The landing pulse ends at scale 1, so a scaled decoration would grow or shrink on
    // landing: its size is set by its rect instead.
    static void CheckScene(const QDBezierMove& move, Engine::SceneCheck& check);

    template <class F>
    static void Describe(F& f) {
        f.Field("isOnHide", &QDBezierMove::isOnHide);
        f.Field("showState", &QDBezierMove::showState);
        f.Field("hideState", &QDBezierMove::hideState);
        f.Field("toPos", &QDBezierMove::toPos);
        f.Field("duration", &QDBezierMove::duration);
        f.Field("delay", &QDBezierMove::delay);
        f.Field("sfxDone", &QDBezierMove::sfxDone, Yamble::Audio::SoundId);
    }

  private:
    void Arrive();

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Engine::RectTransform* _rt = nullptr;
    Yamble::Tween::COneShot<Yamble::Tween::YBezierCurve> _bezier;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _pulser;
};

}  // namespace Quendle

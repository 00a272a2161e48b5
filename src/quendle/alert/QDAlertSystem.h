#pragma once
// The game's alert dialog. Its view is the system's own object, laid out full-screen on the
// engine object, so it draws above every scene and outlives the scene it was shown in. It
// pops the box in with a pulse and fades out in 0.3 s; taps and Show calls during either are
// ignored. Taps on a close trigger (the dimmed backdrop, the close cross) answer like the no
// button.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/ui/alert/YAlertSystem.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle {

class QDAlertSystem : public Yamble::UI::YAlertSystem {
  public:
    static constexpr float kHideDuration = 0.3f;  // seconds of the fade out

    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::Text> txtContent;
    Engine::Ref<Engine::Image> imgYes;
    Engine::Ref<Engine::Text> txtYes;
    Engine::Ref<Engine::Image> imgNo;
    Engine::Ref<Engine::Text> txtNo;
    Engine::Ref<Engine::SceneObject> box;  // pulsed when shown
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<Engine::SceneObject>> closeTriggers;

    // Ignored while the dialog pulses in or fades out.
    void Show(ShowOptions options) override;
    void Hide() override;
    void InitSystem() override;
    void StartSystem(Yamble::Core::NoxEngine& gameEngine) override;
    void UpdateSystem(float dt) override;

    bool IsTransitioning() const { return _showLerp.IsRunning() || _hideLerp.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("txtTitle", &QDAlertSystem::txtTitle);
        f.Field("txtContent", &QDAlertSystem::txtContent);
        f.Field("imgYes", &QDAlertSystem::imgYes);
        f.Field("txtYes", &QDAlertSystem::txtYes);
        f.Field("imgNo", &QDAlertSystem::imgNo);
        f.Field("txtNo", &QDAlertSystem::txtNo);
        f.Field("box", &QDAlertSystem::box);
        f.Field("canvasGroup", &QDAlertSystem::canvasGroup);
        f.Field("closeTriggers", &QDAlertSystem::closeTriggers);
    }

  private:
    // The yes or no option's callback, resolved when the tap comes.
    std::function<void()> OnTapOf(bool yes) const;
    void Close(const std::function<void()>& callback);
    void Listen(Engine::SceneObject* object, bool yes);
    void SetButtons();
    void SetAlpha(float alpha);

    static constexpr std::string_view _sfxTap = "tap";

    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _showLerp;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _hideLerp;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    std::vector<std::unique_ptr<Yamble::UI::CTapHandler>> _taps;
    Engine::Vec2 _yesPos, _noPos;  // the buttons' places in the row, as laid out
};

}  // namespace Quendle

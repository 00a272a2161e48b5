#pragma once
// The promotion popup: one promoted app's large picture, icon and title over a dimmed screen,
// shown by itself every fourth scene change once a group with "thumb" pictures has arrived
// (in whatever scene that is), moving on to the next app each time. It stays until closed;
// its open button takes the grown-up to the app's store page through the parental gate.
// It lies on the engine object, so it draws above the scenes, under the scene loader's fade.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quendle/promo/IPromoController.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/promo/PromoModels.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle::Promo {

class QDPromoPopup : public Engine::Component, public IPromoController {
  public:
    static constexpr float kHideDuration = 0.3f;  // seconds of the fade out

    bool IsReady = false;                            // it has a link to show
    Engine::Ref<Engine::SceneObject> rectContainer;  // the body, pulsed when shown
    Engine::Ref<Engine::Image> imgThumb;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Text> txtTitle;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;  // faded when hiding
    std::string thumbId = "thumb";  // picture type of the links shown and of the large picture
    std::string iconId = "icon";    // picture type of the small picture
    int sceneChangesCount = 3;      // scene changes let pass between showings
    std::string sfxShow = "tap";    // played when closing
    // The buttons that call Hide and OpenURL (the engine binds no designer-set click).
    Engine::Ref<Engine::SceneObject> btnClose;
    Engine::Ref<Engine::SceneObject> btnOpen;

    void InitPromoController(QDPromoSystem& system) override;
    void UpdatePromoController(float dt) override;

    void TryShow();
    // Ignored while not ready or while it pulses in or fades out.
    void Show();
    void Hide();
    void OpenURL();

    bool Active() const { return Object().ActiveSelf(); }
    void SetActive(bool active);
    bool IsTransitioning() const { return _twShow.IsRunning() || _twHide.IsRunning(); }
    // The link shown last, or null.
    const Yamble::Promo::PromoLinkModel* CurShowingModel() const;
    const std::vector<Yamble::Promo::PromoLinkModel>& Links() const { return _links; }

    template <class F>
    static void Describe(F& f) {
        f.Field("rectContainer", &QDPromoPopup::rectContainer);
        f.Field("imgThumb", &QDPromoPopup::imgThumb);
        f.Field("imgIcon", &QDPromoPopup::imgIcon);
        f.Field("txtTitle", &QDPromoPopup::txtTitle);
        f.Field("canvasGroup", &QDPromoPopup::canvasGroup);
        f.Field("thumbId", &QDPromoPopup::thumbId);
        f.Field("iconId", &QDPromoPopup::iconId);
        f.Field("sceneChangesCount", &QDPromoPopup::sceneChangesCount);
        f.Field("sfxShow", &QDPromoPopup::sfxShow);
        f.Field("btnClose", &QDPromoPopup::btnClose);
        f.Field("btnOpen", &QDPromoPopup::btnOpen);
    }

  private:
    void OnGroup(Yamble::Promo::PromoGroupModel& group);
    void SetAlpha(float alpha);

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _twShow;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twHide;
    std::vector<Yamble::Promo::PromoLinkModel> _links;
    int _curShowingIdx = -1;
    int _counterSceneChanges = 0;
    std::vector<std::unique_ptr<Yamble::UI::CTapHandler>> _taps;
};

}  // namespace Quendle::Promo

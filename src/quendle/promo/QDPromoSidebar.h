#pragma once
// The promotion sidebar: an icon per promoted app with an "icon" picture, shown in every scene
// whose name contains "Menu" and hidden elsewhere. The icons of every announced group
// accumulate below `parentItem`, whose own layout places them. With no catalogue it stays
// empty and hidden.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "quendle/promo/IPromoController.h"
#include "quendle/promo/QDSidebarItemBase.h"
#include "yamble/core/YObservable.h"
#include "yamble/promo/PromoModels.h"

namespace Quendle::Promo {

class QDPromoSidebar : public Engine::Component, public IPromoController {
  public:
    static constexpr const char* kSceneMark = "Menu";

    // Notifies on every setting, changed or not, so each visit of a menu restarts the pulses.
    Yamble::Core::YObservable<bool> IsShowing{false};
    Yamble::Core::YObservable<bool> IsReady{false};     // a group has arrived
    std::vector<Yamble::Promo::PromoLinkModel> Models;  // the last group's icon links
    std::string type = "icon";                          // picture type shown
    Engine::Ref<QDSidebarItemBase> itemTemplate;
    Engine::Ref<Engine::SceneObject> parentItem;
    float moveDuration = 0.5f;  // handed to the icons' show and hide

    void InitPromoController(QDPromoSystem& system) override;
    void UpdatePromoController(float dt) override;

    void TryShowOrHide();
    // Nothing while not ready.
    void Show();
    void Hide();
    void Toggle();

    const std::vector<Engine::Ref<QDSidebarItemBase>>& Items() const { return _items; }

    template <class F>
    static void Describe(F& f) {
        f.Field("type", &QDPromoSidebar::type);
        f.Field("itemTemplate", &QDPromoSidebar::itemTemplate);
        f.Field("parentItem", &QDPromoSidebar::parentItem);
        f.Field("moveDuration", &QDPromoSidebar::moveDuration);
    }

  private:
    void OnGroup(Yamble::Promo::PromoGroupModel& group);
    void Set(bool showing);

    std::vector<Engine::Ref<QDSidebarItemBase>> _items;
};

}  // namespace Quendle::Promo

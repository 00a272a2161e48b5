/*
 * Turns announced links into icons and passes one shown state on to all of them. OnGroup clones
 * the template for each matching link, and every scene change or new group then runs
 * TryShowOrHide. Show, Hide and Toggle all go through Set, which drops requests until a group has
 * arrived; the IsShowing subscription carries accepted ones to the icons. The icons have no update
 * of their own here, so UpdatePromoController drives their timers.
 */
#include "quendle/promo/QDPromoSidebar.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Scene.h"
#include "quendle/promo/QDPromoSystem.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/StringExt.h"

namespace Quendle::Promo {

void QDPromoSidebar::InitPromoController(QDPromoSystem& system) {
    system.OnGroupDownloaded.Add(*this, [this](auto& group) { OnGroup(group); });
    if (system.Engine)
        system.Engine->OnChangeScene.Add(*this, [this](const auto&) { TryShowOrHide(); });
    IsShowing.Subscribe(*this, [this](bool showing) {
        for (const auto& ref : _items)
            if (QDSidebarItemBase* item = ref.Get())
                showing ? item->Show(moveDuration) : item->Hide(moveDuration);
    });
}

// The icons of every group accumulate.
void QDPromoSidebar::OnGroup(Yamble::Promo::PromoGroupModel& group) {
    // Only the list of links starts afresh; _items keeps the icons of earlier groups.
    Models.clear();
    for (auto& link : group.Links())
        if (Yamble::Core::StringExt::CompareStandard(link.ImageModel.type, type))
            Models.push_back(std::move(link));
    const QDSidebarItemBase* tpl = itemTemplate.Get();
    Engine::SceneObject* parent = parentItem.Get();
    if (tpl && parent)
        for (const auto& link : Models) {
            Engine::SceneObject& clone = Engine::Instantiate(tpl->Object(), parent);
            if (auto* item = clone.GetComponent<QDSidebarItemBase>()) {
                item->InitItem(*this, link);
                _items.emplace_back(item);
            }
        }
    // Ready has to come before TryShowOrHide, which returns early otherwise. That call also
    // reveals the new icons, which InitItem left hidden, when a menu is already open.
    IsReady.Next(true);
    TryShowOrHide();
}

void QDPromoSidebar::UpdatePromoController(float dt) {
    for (const auto& ref : _items)
        if (QDSidebarItemBase* item = ref.Get()) item->UpdateItem(dt);
}

void QDPromoSidebar::TryShowOrHide() {
    if (!IsReady.Value) return;
    const std::string& scene = Engine::CurrentRun().scenes.Active().Name();
    // Case counts and position does not: "MainMenu" matches, "menu" does not.
    scene.find(kSceneMark) != std::string::npos ? Show() : Hide();
}

void QDPromoSidebar::Show() {
    Set(true);
}

void QDPromoSidebar::Hide() {
    Set(false);
}

void QDPromoSidebar::Toggle() {
    Set(!IsShowing.Value);
}

void QDPromoSidebar::Set(bool showing) {
    if (IsReady.Value) IsShowing.Next(showing);
}

}  // namespace Quendle::Promo

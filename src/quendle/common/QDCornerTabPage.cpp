/*
 * Shows a tab's content by switching the children of its object on and off by name. InitTab sets
 * up the switches and texts, SetTabData picks the page, and OnTabShow shows or hides the whole
 * content.
 */
#include "quendle/common/QDCornerTabPage.h"

#include "engine/app/Runtime.h"
#include "quendle/common/QDAdsToggle.h"
#include "quendle/common/QDAudioToggle.h"
#include "quendle/common/QDSettingText.h"
#include "yamble/core/ISceneController.h"
#include "yamble/extensions/StringExt.h"

namespace Quendle {

void QDCornerTabPage::InitTab(Yamble::Core::ISceneStarter& sceneStarter,
                              Yamble::UI::TabController<QDCornerTab>&, int) {
    // Covers the pieces of all the pages, because changing the page later sets nothing up.
    for (auto* toggle : Object().GetComponentsInChildren<QDAudioToggle>(true))
        toggle->InitToggle(sceneStarter.Engine());
    for (auto* toggle : Object().GetComponentsInChildren<QDAdsToggle>(true))
        toggle->InitToggle(sceneStarter.Engine());
    for (auto* text : Object().GetComponentsInChildren<QDSettingText>(true)) text->Apply();
}

void QDCornerTabPage::SetTabData(const std::optional<QDCornerTab>& model) {
    bool found = false;
    // Goes on after a match, since the remaining children still have to be hidden.
    for (const auto& child : Object().Children()) {
        const bool named =
            model && Yamble::Core::StringExt::CompareStandard(child->name, model->id);
        child->SetActive(named);
        found = found || named;
    }
    // No model is a normal empty tab; only an id without a page is an error.
    if (model && !found)
        Engine::CurrentRun().log.Error("parents' corner: " + Object().Path() + " has no page '" +
                                       model->id + "'");
}

void QDCornerTabPage::OnTabShow(bool flag) {
    Object().SetActive(flag);
    if (!flag) return;
    // The settings may have changed while this tab was hidden, so the switches are read again on
    // each show.
    for (auto* toggle : Object().GetComponentsInChildren<QDAudioToggle>(true)) toggle->Refresh();
    for (auto* toggle : Object().GetComponentsInChildren<QDAdsToggle>(true)) toggle->Refresh();
}

}  // namespace Quendle

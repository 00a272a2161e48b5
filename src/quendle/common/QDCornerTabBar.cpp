/*
 * Places a tab bar in its row and turns a tap on it into a tab change, while SetTabData and
 * OnTabShow fill and tint it.
 */
#include "quendle/common/QDCornerTabBar.h"

#include "engine/scene/RectTransform.h"
#include "quendle/food/SfxOf.h"
#include "yamble/ui/tabs/TabController.h"

namespace Quendle {

void QDCornerTabBar::InitTab(Yamble::Core::ISceneStarter& sceneStarter,
                             Yamble::UI::TabController<QDCornerTab>& controller, int idx) {
    _sfx.Reset(Food::SfxOf(sceneStarter));
    // Added to the position it already has, so this must run once per bar; index 2 moves 480 units
    // with the default step.
    Rect().anchoredPosition += step * float(idx);
    _tap = std::make_unique<Yamble::UI::CTapHandler>(
        Object(), [this, &controller, alive = controller.Token(), idx](Engine::Vec2) {
            // The controller is held by plain reference, so its token tells whether it still
            // exists.
            if (alive.expired()) return;
            if (auto* sfx = _sfx.Get()) sfx->PlaySound(sfxTap);
            controller.ChangeTab(idx);
        });
}

void QDCornerTabBar::SetTabData(const std::optional<QDCornerTab>& model) {
    if (Engine::Text* text = label.Get()) text->text = model ? model->title : std::string();
}

void QDCornerTabBar::OnTabShow(bool flag) {
    if (Engine::Image* image = background.Get()) image->color = flag ? colorOn : colorOff;
}

}  // namespace Quendle

#pragma once
// A tab bar of the parents' corner: its label, tinted when its tab is the current one; a tap
// makes its tab current. Each bar sits `step` further along the row than the one before.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quendle/common/QDCornerTab.h"
#include "yamble/ui/tabs/ITab.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle {

class QDCornerTabBar : public Engine::Component, public Yamble::UI::ITabBar<QDCornerTab> {
  public:
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Text> label;
    Engine::Color colorOn{0.98f, 0.69f, 0.63f, 1};   // #fab1a0
    Engine::Color colorOff{0.96f, 0.96f, 0.98f, 1};  // #f5f6fa
    Engine::Vec2 step{240, 0};
    std::string sfxTap = "tap";

    void InitTab(Yamble::Core::ISceneStarter& sceneStarter,
                 Yamble::UI::TabController<QDCornerTab>& controller, int idx) override;
    void SetTabData(const std::optional<QDCornerTab>& model) override;
    void OnTabShow(bool flag) override;
    void UpdateTab(float) override {}

    template <class F>
    static void Describe(F& f) {
        f.Field("background", &QDCornerTabBar::background);
        f.Field("label", &QDCornerTabBar::label);
        f.Field("colorOn", &QDCornerTabBar::colorOn);
        f.Field("colorOff", &QDCornerTabBar::colorOff);
        f.Field("step", &QDCornerTabBar::step);
        f.Field("sfxTap", &QDCornerTabBar::sfxTap);
    }

  private:
    std::unique_ptr<Yamble::UI::CTapHandler> _tap;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
};

}  // namespace Quendle

#pragma once
// The parents' corner: a panel of tabs (sound settings, about) behind the parental gate. Its
// opener is a small button; the panel's tabs are cloned from one bar and one content
// template, one pair per listed tab. A scene controller: the scene's starter lists it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "quendle/common/QDCornerTab.h"
#include "yamble/core/ISceneController.h"
#include "yamble/ui/tabs/TabConfig.h"
#include "yamble/ui/tabs/TabController.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle {

class QDParentsCorner : public Engine::Component, public Yamble::Core::ISceneController {
  public:
    Yamble::UI::TabConfig tabConfig;
    std::vector<QDCornerTab> tabs;                // in bar order
    Engine::Ref<Engine::SceneObject> panel;       // shown while the corner is open
    Engine::Ref<Engine::SceneObject> openButton;  // asks the gate, then opens
    std::vector<Engine::Ref<Engine::SceneObject>> closeTriggers;
    std::string sfxTap = "tap";

    void InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Through the parental gate; nothing opens without one.
    void Open();
    void Close();
    bool IsOpen() const { return panel && panel->ActiveSelf(); }
    Yamble::UI::TabController<QDCornerTab>* Tabs() const { return _tabs.get(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("tabConfig", &QDParentsCorner::tabConfig);
        f.Field("tabs", &QDParentsCorner::tabs);
        f.Field("panel", &QDParentsCorner::panel);
        f.Field("openButton", &QDParentsCorner::openButton);
        f.Field("closeTriggers", &QDParentsCorner::closeTriggers);
        f.Field("sfxTap", &QDParentsCorner::sfxTap);
    }

  private:
    void Tap(Engine::SceneObject* object, void (QDParentsCorner::*action)());
    void PlayTap();

    std::unique_ptr<Yamble::UI::TabController<QDCornerTab>> _tabs;
    std::vector<std::unique_ptr<Yamble::UI::CTapHandler>> _taps;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
};

}  // namespace Quendle

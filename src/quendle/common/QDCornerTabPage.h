#pragma once
// The content of a parents' corner tab: one clone holds every page of the corner as a child
// and shows the one its tab's model names. It sets up the page's pieces: the audio switches
// and the setting texts.
#include <optional>

#include "engine/scene/Component.h"
#include "quendle/common/QDCornerTab.h"
#include "yamble/ui/tabs/ITab.h"

namespace Quendle {

class QDCornerTabPage : public Engine::Component, public Yamble::UI::ITabContent<QDCornerTab> {
  public:
    void InitTab(Yamble::Core::ISceneStarter& sceneStarter,
                 Yamble::UI::TabController<QDCornerTab>& controller, int idx) override;
    // The child named by the model's id shows; the others hide, all of them without a model.
    void SetTabData(const std::optional<QDCornerTab>& model) override;
    void OnTabShow(bool flag) override;
    void UpdateTab(float) override {}

    template <class F>
    static void Describe(F&) {}
};

}  // namespace Quendle

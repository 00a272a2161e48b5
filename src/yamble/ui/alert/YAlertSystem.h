#pragma once
// The app-wide alert service: takes a title, a text and up to two buttons and tells whichever
// view listens to show them. Views belong to scenes, so every scene change after the first
// drops the listeners: a view subscribes again from its new scene.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "yamble/core/ISystem.h"

namespace Yamble::UI {

class YAlertSystem : public Engine::Component, public Core::ISystem {
  public:
    struct ActionOptions {
        std::optional<std::string> Txt;  // the button label; none: the view's default
        std::function<void()> OnTap;     // may be none
    };

    struct ShowOptions {
        std::string Title;
        std::string Content;
        std::optional<ActionOptions> YesOption;  // none: no yes button
        std::optional<ActionOptions> NoOption;   // none: no no button
    };

    Engine::Event<const ShowOptions&> OnShow;
    Engine::Event<> OnHide;
    std::optional<ShowOptions> curShowOptions;  // the options on display

    virtual void Show(ShowOptions options);
    virtual void Hide();
    void InitSystem() override {}
    void StartSystem(Core::NoxEngine& gameEngine) override;
    void UpdateSystem(float) override {}
};

}  // namespace Yamble::UI

#pragma once
// One named screen under a screen manager: it hears the manager's show and hide reports for
// its own id, and carries the transition tweens the manager plays for it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "yamble/core/ISceneController.h"
#include "yamble/tween/chainer/TweenRef.h"
#include "yamble/ui/screens/YScreenManager.h"

namespace Yamble::UI {

class YScreen : public Engine::Component {
  public:
    // A UI piece that belongs to one screen.
    class IScreenComponent {
      public:
        virtual ~IScreenComponent() = default;
        virtual void InitScreenComponent(YScreen& screen) = 0;
        virtual void UpdateScreenComponent(float dt) = 0;
    };

    Engine::Event<> OnWillShow;
    Engine::Event<> OnDidShow;
    Engine::Event<ShowState> OnShow;
    Engine::Event<> OnWillHide;
    Engine::Event<> OnDidHide;
    Engine::Event<HideState> OnHide;

    // The transition tweens: those below the screen with the manager's show or hide id.
    std::vector<Tween::TweenRef> Tweens;

    std::string id;
    bool isDefault = false;

    void InitScreen(Core::ISceneStarter& sceneStarter, YScreenManager& controller);
    void UpdateScreen(float dt);

    // The scene's starter, for pieces that need systems; none before InitScreen.
    Core::ISceneStarter* SceneStarter() const { return _sceneStarter.Get(); }
    YScreenManager* ScreenManager() const { return _screenManager.Get(); }

    bool Visible() const;
    void SetVisible(bool visible);

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &YScreen::id);
        f.Field("isDefault", &YScreen::isDefault);
    }

  private:
    bool IsMe(const std::string& screenId) const;
    void HandleShow(const YScreenManager::ShowEv& ev);
    void HandleHide(const YScreenManager::HideEv& ev);

    Engine::InterfaceRef<Core::ISceneStarter> _sceneStarter;
    Engine::Ref<YScreenManager> _screenManager;
    std::vector<Engine::InterfaceRef<IScreenComponent>> _components;
};

}  // namespace Yamble::UI

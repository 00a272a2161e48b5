#pragma once
// Owns the screens below it: shows the default one at start and switches between them with
// their "onshow" and "onhide" tweens. Shown screens form a stack; every show and hide is
// reported twice (will, then did); no switch is accepted while a transition runs. The scene
// controller that owns it sets it up and updates it every frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "yamble/tween/chainer/CTweenChainer.h"

namespace Yamble::Core {
class ISceneStarter;
}

namespace Yamble::UI {

class YScreen;

enum class ShowState : std::int32_t { WillShow = 0, DidShow = 1 };
enum class HideState : std::int32_t { WillHide = 0, DidHide = 1 };

class YScreenManager : public Engine::Component {
  public:
    struct ShowEv {
        std::string ScreenId;
        ShowState State = ShowState::WillShow;
        bool IsWillShow() const { return State == ShowState::WillShow; }
        bool IsDidShow() const { return State == ShowState::DidShow; }
    };
    struct HideEv {
        std::string ScreenId;
        HideState State = HideState::WillHide;
        bool IsWillHide() const { return State == HideState::WillHide; }
        bool IsDidHide() const { return State == HideState::DidHide; }
    };

    // A UI piece that belongs to the manager as a whole.
    class IScreenObject {
      public:
        virtual ~IScreenObject() = default;
        virtual void InitScreenObject(YScreenManager& controller) = 0;
        virtual void UpdateScreenObject(float dt) = 0;
    };

    Engine::Event<const ShowEv&> OnShow;
    Engine::Event<const HideEv&> OnHide;

    Tween::TweenerType transitionType = Tween::TweenerType::Simultaneous;
    bool isStackable = false;
    std::string onShowTweenId = "onshow";
    std::string onHideTweenId = "onhide";

    void InitScreenManager(Core::ISceneStarter& sceneStarter);
    void UpdateScreenManager(float dt);

    // Each returns whether the switch was started.
    bool ShowScreen(std::string_view screenId) { return SwitchView(screenId, true); }
    bool HideScreen(std::string_view screenId) { return SwitchView(screenId, false); }
    bool ShowScreen(std::string_view screenId, bool flag) { return SwitchView(screenId, flag); }
    bool SwitchView(std::string_view viewId, bool flag);

    bool IsTransitioning() const { return _tweener && _tweener->IsPlaying(); }
    // Ids compared trimmed and lower-cased; none when no screen has it.
    YScreen* GetScreen(std::string_view screenId) const;
    // The shown screens, the most recent last.
    std::vector<YScreen*> Showings() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("transitionType", &YScreenManager::transitionType);
        f.Field("isStackable", &YScreenManager::isStackable);
        f.Field("onShowTweenId", &YScreenManager::onShowTweenId);
        f.Field("onHideTweenId", &YScreenManager::onHideTweenId);
    }

  private:
    void AddScreens(Core::ISceneStarter& sceneStarter);
    void AddScreenObjects();
    bool TryShow(YScreen& screen, bool flag);
    void ShowView(YScreen& screen, bool flag);
    void RaiseShow(const std::string& id, ShowState state);
    void RaiseHide(const std::string& id, HideState state);

    std::vector<std::pair<std::string, Engine::Ref<YScreen>>> _screens;  // insertion order
    std::vector<Engine::Ref<YScreen>> _showings;                         // the top is the back
    std::unique_ptr<Tween::CTweenChainer> _tweener;
    std::vector<Engine::InterfaceRef<IScreenObject>> _screenObjects;
};

}  // namespace Yamble::UI

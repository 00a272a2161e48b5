#pragma once
// What a tab's bar and content implement. Each tab gets one model of type T, or none.
#include <optional>

namespace Yamble::Core {
class ISceneStarter;
}

namespace Yamble::UI {

template <class T>
class TabController;

template <class T>
class ITab {
  public:
    virtual ~ITab() = default;
    // Once, right after the tab's clone is made; `idx` counts from 0.
    virtual void InitTab(Core::ISceneStarter& sceneStarter, TabController<T>& controller,
                         int idx) = 0;
    virtual void SetTabData(const std::optional<T>& model) = 0;
    // The tab became the current one (true) or stopped being it (false).
    virtual void OnTabShow(bool flag) = 0;
    virtual void UpdateTab(float dt) = 0;
};

// Tell which template carries which part; they add nothing.
template <class T>
class ITabBar : public ITab<T> {};

template <class T>
class ITabContent : public ITab<T> {};

}  // namespace Yamble::UI

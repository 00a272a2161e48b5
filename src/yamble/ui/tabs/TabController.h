#pragma once
// A row of tab bars over a set of contents, one tab shown at a time. Built from the two
// templates of a TabConfig, one clone of each per tab. The clones belong to the scene; a tab
// whose clone has gone is left out of every later call. Tabs that call back (a bar's tap)
// check the controller's lifetime first.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Ref.h"
#include "yamble/extensions/SceneObjectExt.h"
#include "yamble/ui/tabs/TabConfig.h"
#include "yamble/ui/tabs/TabGroup.h"

namespace Yamble::UI {

template <class T>
class TabController : public Engine::Lifetime {
  public:
    // The index of the tab that became current.
    Engine::Event<int> OnChangeTab;

    TabController(Core::ISceneStarter& sceneStarter, TabConfig config, int count)
        : _config(std::move(config)) {
        for (int i = 0; i < count; ++i)
            if (!AddTab(sceneStarter)) break;  // every later clone would fail the same way
    }
    TabController(const TabController&) = delete;
    TabController& operator=(const TabController&) = delete;

    // An index outside the tabs hides them all.
    void ChangeTab(int index) {
        if (index == _curIndex) return;
        _curIndex = index;
        for (std::size_t i = 0; i < _tabGroups.size(); ++i)
            if (Alive(i)) _tabGroups[i].Show(int(i) == index);
        OnChangeTab.Invoke(index);
    }

    // Tab i gets models[i], or none past the end of the models; then the first tab shows.
    void Activate(const std::vector<T>& models) {
        for (std::size_t i = 0; i < _tabGroups.size(); ++i)
            if (Alive(i))
                _tabGroups[i].SetData(i < models.size() ? std::optional<T>(models[i])
                                                        : std::nullopt);
        ChangeTab(0);
    }

    void Update(float dt) {
        for (std::size_t i = 0; i < _tabGroups.size(); ++i)
            if (Alive(i)) _tabGroups[i].Update(dt);
    }

    int CurIndex() const { return _curIndex; }
    int Count() const { return int(_tabGroups.size()); }

  private:
    bool AddTab(Core::ISceneStarter& sceneStarter) {
        auto* bar = Clone<ITabBar<T>>(_config.barTemplate, _config.rootBar, "bar");
        auto* content =
            bar ? Clone<ITabContent<T>>(_config.contentTemplate, _config.rootContent, "content")
                : nullptr;
        auto* barPart = dynamic_cast<Engine::Component*>(bar);
        if (!content) {
            if (barPart) barPart->Object().Destroy();
            return false;
        }
        const int idx = int(_tabGroups.size());
        bar->InitTab(sceneStarter, *this, idx);
        content->InitTab(sceneStarter, *this, idx);
        _tabGroups.emplace_back(*bar, *content);
        _lives.push_back({barPart, dynamic_cast<Engine::Component*>(content)});
        return true;
    }

    // The template's clone under `root`, seen as a U; null (and logged) when the template is
    // missing or carries no U.
    template <class U>
    static U* Clone(const Engine::Ref<Engine::SceneObject>& tmpl,
                    const Engine::Ref<Engine::SceneObject>& root, const char* what) {
        Engine::Log& log = Engine::CurrentRun().log;
        if (!tmpl) {
            log.Error(std::string("tabs: no ") + what + " template to clone");
            return nullptr;
        }
        Engine::SceneObject& copy = Core::SceneObjectExt::Clone(*tmpl, root.Get());
        U* part = copy.GetComponent<U>();
        if (!part) {
            log.Error("tabs: the " + std::string(what) + " template " + tmpl->Path() +
                      " has no tab " + what + " of the controller's model type");
            copy.Destroy();
        }
        return part;
    }

    bool Alive(std::size_t i) const { return _lives[i][0] && _lives[i][1]; }

    std::vector<TabGroup<T>> _tabGroups;
    std::vector<std::array<Engine::Ref<Engine::Component>, 2>> _lives;  // parallel: bar, content
    int _curIndex = -1;
    TabConfig _config;
};

}  // namespace Yamble::UI

#pragma once
// One tab: its bar and its content, each call forwarded to the bar first.
#include <array>
#include <optional>

#include "yamble/ui/tabs/ITab.h"

namespace Yamble::UI {

template <class T>
class TabGroup {
  public:
    TabGroup(ITabBar<T>& bar, ITabContent<T>& content)
        : Bar(bar), Content(content), m_tabs{&bar, &content} {}

    ITabBar<T>& Bar;
    ITabContent<T>& Content;

    void Show(bool flag) {
        for (ITab<T>* tab : m_tabs) tab->OnTabShow(flag);
    }
    void SetData(const std::optional<T>& model) {
        for (ITab<T>* tab : m_tabs) tab->SetTabData(model);
    }
    void Update(float dt) {
        for (ITab<T>* tab : m_tabs) tab->UpdateTab(dt);
    }

  private:
    std::array<ITab<T>*, 2> m_tabs;  // bar, content
};

}  // namespace Yamble::UI

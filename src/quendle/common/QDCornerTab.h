#pragma once
// One tab of the parents' corner: the page of the content template it shows, and its label.
#include <string>

namespace Quendle {

struct QDCornerTab {
    std::string id;     // the name of the page under the content template
    std::string title;  // the tab bar's label

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &QDCornerTab::id);
        f.Field("title", &QDCornerTab::title);
    }
};

}  // namespace Quendle

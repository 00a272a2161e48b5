// The shipped menu and flavour choice at the reference shape, at 4:3 and at 19.5:9: once the
// menu has flown in, every button lies wholly on screen, is a big enough target for a small
// finger, and overlaps no other button nor the places kept for later.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuRig.h"
#include "yamble/extensions/UIRectExt.h"

using Testing::MenuRun;
using Yamble::Core::UIRectExt;

namespace {

// Compared with a button's shorter side after the canvas scale is divided out, so the limit does
// not depend on the window size: at a scale of 1.5 it would stand for 144 screen units.
constexpr float kMinTarget = 96;  // reference units

struct Layout {
    const char* scene;
    std::vector<std::string> buttons;
    std::vector<std::string> reserved;  // empty places kept for later pieces
};

// Only the paths listed here are checked, so a new button needs an entry; a path that no longer
// resolves fails the test.
const Layout kLayouts[] = {
    {"Menu",
     {"Canvas/Screens/Main/Play", "Canvas/Screens/Main/MiniGame", "Canvas/Screens/Main/Music",
      "Canvas/Screens/Main/MoreGames", "Canvas/ParentsCorner/Open"},
     {"Canvas/Screens/Main/PromoCorner"}},
    {"SelectFlavor",
     {"Canvas/Back", "Canvas/Cards/Chocolate", "Canvas/Cards/Strawberry", "Canvas/Cards/Vanilla",
      "Canvas/Cards/Matcha", "Canvas/Cards/Blueberry", "Canvas/Cards/Caramel"},
     {}},
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// x 0 to 100 and one starting at x 100 give 100 < 100, which is false.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

TEST(MenuLayout, ButtonsAreOnScreenBigEnoughAndApartAtEveryShape) {
    const struct { int w, h; } sizes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
    for (const auto& size : sizes) {
        for (const Layout& layout : kLayouts) {
            SCOPED_TRACE(std::string(layout.scene) + " at " + std::to_string(size.w) + "x" +
                         std::to_string(size.h));
            // The window size is fixed when the run is constructed, so each size and scene needs a
            // run of its own.
            MenuRun run(size.w, size.h);
            run.Start(layout.scene);
            // Measuring earlier could catch the menu's pieces still flying in, away from their
            // final places.
            run.Seconds(2);
            const float canvasScale = run.Find("Canvas")->rect.localScale.x;
            const Engine::Rect screen{0, 0, float(size.w), float(size.h)};
            std::vector<std::pair<std::string, Engine::Rect>> placed;
            for (const std::string& path : layout.buttons) {
                Engine::SceneObject* o = run.Find(path);
                ASSERT_NE(o, nullptr) << path;
                const Engine::Rect r = UIRectExt::RectWorldPos(o->rect);
                EXPECT_TRUE(screen.Contains(r.Min()) && screen.Contains(r.Max())) << path;
                EXPECT_GE(std::min(r.width, r.height) / canvasScale, kMinTarget) << path;
                placed.emplace_back(path, r);
            }
            // Reserved places skip the size check but join the same list, so a button covering one
            // fails below.
            for (const std::string& path : layout.reserved) {
                Engine::SceneObject* o = run.Find(path);
                ASSERT_NE(o, nullptr) << path;
                const Engine::Rect r = UIRectExt::RectWorldPos(o->rect);
                EXPECT_TRUE(screen.Contains(r.Min()) && screen.Contains(r.Max())) << path;
                placed.emplace_back(path, r);
            }
            // Starting j at i + 1 compares each pair once and nothing with itself: the menu's six
            // rectangles give 15 pairs.
            for (std::size_t i = 0; i < placed.size(); ++i)
                for (std::size_t j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(Overlap(placed[i].second, placed[j].second))
                        << placed[i].first << " and " << placed[j].first;
        }
    }
}

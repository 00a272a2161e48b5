// A window run (SDL's dummy video driver) that loses focus: nothing updates and nothing is
// drawn until the window is uncovered, and the press that focuses it again reaches the game.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "HeadlessRun.h"
#include "engine/input/PointerProbes.h"
#include "engine/render/DrawList.h"

namespace {

using Engine::Vec2;

// Stands in for a visible component and only counts how often it is drawn. Draw is const, hence
// the mutable counter.
class CountedDraws : public Engine::Component, public Engine::CustomDrawable {
  public:
    void Draw(Engine::DrawList&, float) const override { ++draws; }
    mutable int draws = 0;
};

class PausedWindow : public testing::Test {
  protected:
    // Turning headless off makes the runtime open a real window, which can throw where no video
    // driver works; the test is then skipped rather than failed. TearDown still runs after a skip,
    // with rt null.
    void SetUp() override {
        Engine::Settings settings = Testing::HeadlessSettings(dataDir);
        settings.headless = false;
        settings.windowWidth = 400;
        settings.windowHeight = 300;
        try {
            rt = std::make_unique<Engine::Runtime>(settings);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << e.what();
        }
        rt->log.SetEcho(false);
        Engine::SceneObject& root = rt->scenes.Active().CreateRoot("Root");
        // The root covers the 400x300 window from its corner and box A is anchored at (200, 150),
        // the window's centre. A press there hits A whichever way the y axis runs.
        root.rect.anchorMin = root.rect.anchorMax = root.rect.pivot = {0, 0};
        root.rect.sizeDelta = {400, 300};
        counter = &root.AddComponent<CountedDraws>();
        Engine::SceneObject& box = root.CreateChild("A");
        box.rect.anchorMin = box.rect.anchorMax = {0, 0};
        box.rect.anchoredPosition = {200, 150};
        box.rect.sizeDelta = {100, 100};
        box.AddComponent<Engine::Image>();
        auto& probe = box.AddComponent<Testing::AllHandlers>();
        probe.journal = &journal;
        probe.label = std::string("A");  // assigning the literal draws a false -Wrestrict at -O3
        Frame();                         // whatever the window system said on opening
    }
    void TearDown() override {
        // The probe on A keeps a pointer to journal, and members are destroyed in reverse order,
        // so without this reset journal would go before the runtime. It also ends the runtime
        // before its data directory is deleted.
        rt.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void Frame() { rt->Frame(rt->settings.fixedDelta); }
    // SDL_PushEvent copies the event into SDL's queue, so a local is enough. Nothing happens until
    // the next Frame() reads the queue.
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    void Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    std::unique_ptr<Engine::Runtime> rt;
    CountedDraws* counter = nullptr;
    Testing::Journal journal;
};

TEST_F(PausedWindow, DrawsAgainOnlyWhenUncovered) {
    // Baselines are needed because SetUp has already run a frame.
    const int drawn = counter->draws;
    const auto frames = rt->time.frameCount;
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    Frame();
    EXPECT_TRUE(rt->Suspended());
    EXPECT_EQ(counter->draws, drawn);
    Window(SDL_WINDOWEVENT_EXPOSED);  // another window moved off it
    Frame();
    // Uncovering the window buys exactly one draw: this frame repaints without advancing
    // frameCount, and the next one, with no new event, draws nothing.
    EXPECT_EQ(counter->draws, drawn + 1);
    EXPECT_EQ(rt->time.frameCount, frames) << "drawn, not updated";
    Frame();
    EXPECT_EQ(counter->draws, drawn + 1);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_FALSE(rt->Suspended());
    EXPECT_EQ(rt->time.frameCount, frames + 1);
}

TEST_F(PausedWindow, TheClickThatFocusesTheWindowIsATap) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    ASSERT_TRUE(rt->Suspended());
    // Press and release are queued together, so the single Frame below must both resume the
    // runtime and deliver the whole tap.
    Button(SDL_MOUSEBUTTONDOWN, 200, 150);  // the focus itself is reported later, if at all
    Button(SDL_MOUSEBUTTONUP, 200, 150);
    Frame();
    EXPECT_FALSE(rt->Suspended());
    EXPECT_EQ(journal.Joined(), "A:down A:up A:click");
}

TEST_F(PausedWindow, APressHeldWhileFocusGoesEndsWithoutAClick) {
    Button(SDL_MOUSEBUTTONDOWN, 200, 150);
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);  // its release goes to another window
    Frame();
    // Losing focus closes the held press with an up but no click. The second press then yields a
    // full down, up, click, which shows that no press state was left over.
    EXPECT_EQ(journal.Joined(), "A:down A:up");
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    Button(SDL_MOUSEBUTTONDOWN, 200, 150);
    Button(SDL_MOUSEBUTTONUP, 200, 150);
    Frame();
    EXPECT_EQ(journal.Joined(), "A:down A:up A:down A:up A:click");
}

// Unlike a window that merely lost focus, a minimised one is not resumed by a press.
TEST_F(PausedWindow, AMinimisedWindowStaysPaused) {
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    Button(SDL_MOUSEBUTTONDOWN, 200, 150);  // none can reach it; a stray one changes nothing
    Frame();
    EXPECT_TRUE(rt->Suspended());
    EXPECT_EQ(journal.Joined(), "");
}

}  // namespace

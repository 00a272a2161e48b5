// The window backend under SDL's dummy video driver: events pushed into SDL's queue come out
// as pointer input in screen coordinates (y up) and as window state.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"

namespace {

using Engine::PointerInput;
using Kind = Engine::PointerInput::Kind;

// Feeds made-up SDL events to a 400 x 300 window backend and checks what its Poll reports. Mouse,
// Finger and Window build an event and Push queues it; the fixture's Poll then returns the pointer
// input, while suspend and quit land in the shared state, which lasts from one call to the next.
// SetUp empties the queue first, so a test sees its own events. One test leaves events aside and
// reads back a cleared frame.
class WindowBackendTest : public testing::Test {
  protected:
    void SetUp() override {
        log.SetEcho(false);
        Engine::Settings settings;
        settings.windowWidth = 400;
        settings.windowHeight = 300;
        backend = Engine::CreateWindowBackend(settings, log);
        // Skips the test where no window can be made. Reading the first error relies on a failed
        // creation having logged one.
        if (!backend) GTEST_SKIP() << "no video driver here: " << log.Errors().front();
        Poll();  // whatever the window system said on opening
    }

    // SDL copies the event into its queue. A result of 0 means an event filter dropped it, which
    // fails here just as an error does.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events are different members of the SDL_Event union, so each type must
        // fill its own.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Finger positions are fractions of the window, measured from the top left: (0.25, 0.25) is
    // 100 across and 75 down, which is y 225 counted upwards.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }
    std::vector<PointerInput> Poll() {
        std::vector<PointerInput> input;
        backend->Poll(input, state);
        return input;
    }

    // Declared before the backend so that it is destroyed after it.
    Engine::Log log;
    std::unique_ptr<Engine::Backend> backend;
    Engine::WindowState state;
};

TEST_F(WindowBackendTest, DrawsOnAWindowOfTheSetSize) {
    EXPECT_EQ(backend->ScreenSize(), (Engine::Vec2{400, 300}));
    backend->Device().BeginFrame({1, 0, 0, 1});
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(backend->Device().ReadPixels(rgba, w, h));  // before Present
    EXPECT_EQ(rgba[0], 255);
    backend->Present();
}

TEST_F(WindowBackendTest, MouseAndFingersBecomePointersWithYUp) {
    Mouse(SDL_MOUSEMOTION, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, 0, SDL_BUTTON_RIGHT);  // only the left button points
    Mouse(SDL_MOUSEBUTTONUP, 100, 50, SDL_TOUCH_MOUSEID);      // synthetic copies are dropped
    Mouse(SDL_MOUSEBUTTONUP, 120, 60);
    Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 5, 0.5f, 1.0f);
    Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 9, 0, 0);  // takes the freed number

    const std::vector<PointerInput> input = Poll();
    struct Want {
        Kind kind;
        int id;
        Engine::Vec2 at;
    };
    // Ten events go in and eight come out. Mouse y is flipped against the height, 300 - 20 = 280.
    // The mouse is pointer -1 and fingers take the lowest free number: 77 gets 0, 5 gets 1, and
    // once 77 lifts, 9 gets 0.
    const Want want[] = {{Kind::Move, -1, {10, 280}}, {Kind::Down, -1, {100, 250}},
                         {Kind::Up, -1, {120, 240}},  {Kind::Down, 0, {100, 225}},
                         {Kind::Down, 1, {200, 0}},   {Kind::Move, 0, {200, 150}},
                         {Kind::Up, 0, {200, 150}},   {Kind::Down, 0, {0, 300}}};
    ASSERT_EQ(input.size(), std::size(want));
    for (std::size_t i = 0; i < input.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(input[i].kind, want[i].kind);
        EXPECT_EQ(input[i].pointerId, want[i].id);
        EXPECT_EQ(input[i].position, want[i].at);
    }
    EXPECT_TRUE(Poll().empty());  // each call reports what came since the last
}

TEST_F(WindowBackendTest, MinimisedOrUnfocusedSuspendsUntilBack) {
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Poll();
    EXPECT_TRUE(state.suspended);
    // Restoring undoes the minimising but not the lost focus; either one alone keeps the run
    // suspended.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_RESTORED);
    Poll();
    EXPECT_TRUE(state.suspended);  // still without focus
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Poll();
    EXPECT_FALSE(state.suspended);
    EXPECT_FALSE(state.quit);
}

TEST_F(WindowBackendTest, CloseAndInterruptQuit) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    Poll();
    EXPECT_TRUE(state.quit);

    // Without this reset the quit from the first half would satisfy the last check.
    state = {};
    // The signal's handler runs before raise returns, so the next Poll can already see it. With no
    // handler installed, SIGINT would end the test process.
    std::raise(SIGINT);
    Poll();
    EXPECT_TRUE(state.quit);
}

}  // namespace

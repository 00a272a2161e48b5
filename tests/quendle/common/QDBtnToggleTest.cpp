// The on/off button through the real pointer dispatch: a tap that ends inside flips it and
// shows the new state's picture; a tap that ends outside only presses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "quendle/common/QDBtnToggle.h"

using Quendle::QDBtnToggle;
using Kind = Engine::PointerInput::Kind;

namespace {

// Checks a toggle button by injecting pointer events and reading back its scale, its picture and
// the values it reports. The fixture loads a canvas with one button that starts on, and records
// each value IsOn sends to its subscriber. Send then plays a gesture one event at a time, so the
// state can be checked between press and release.
constexpr Engine::Vec2 kCentre{568, 320};  // the button, in the middle of the screen

class QDBtnToggleTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.Load("Toggle", R"({"format": 1, "objects": [
          { "name": "Canvas", "components": [{ "type": "Canvas" }, { "type": "CanvasScaler" }],
            "children": [
              { "name": "Music", "rect": { "sizeDelta": [120, 120] }, "components": [
                  { "type": "Image", "sprite": "sprites/ui/buttons/music_on" },
                  { "type": "QDBtnToggle", "spriteOn": "sprites/ui/buttons/music_on",
                    "spriteOff": "sprites/ui/buttons/music_off" } ] } ] } ]})"));
        toggle = run.rt.scenes.Active().FindComponent<QDBtnToggle>();
        ASSERT_NE(toggle, nullptr);
        toggle->InitTappable(nullptr);
        // Subscribing does not report the current value: the tests expect the list to be still
        // empty after a press, so it holds changes only.
        toggle->IsOn.Subscribe([this](bool on) { heard.push_back(on); });
    }

    // Runs a frame for each event, so it has been dispatched by the time the caller checks. All
    // events share one pointer id, which makes a press, a move and a release one gesture.
    void Send(Kind kind, Engine::Vec2 at) {
        run.rt.Inject({kind, -1, at});
        run.Frames(1);
    }
    float Scale() const { return toggle->Rect().localScale.x; }
    std::string Sprite() const {
        const auto* img = toggle->Object().GetComponent<Engine::Image>();
        return img->sprite ? img->sprite->path : "none";
    }

    Testing::HeadlessRun run;
    QDBtnToggle* toggle = nullptr;
    std::vector<bool> heard;
};

}  // namespace

TEST_F(QDBtnToggleTest, TwoTapsInsideTurnItOffAndOnAgain) {
    Send(Kind::Down, kCentre);
    EXPECT_FLOAT_EQ(Scale(), QDBtnToggle::kPressScale);
    // The press only shrinks the button; the state changes on release.
    EXPECT_TRUE(heard.empty());
    Send(Kind::Up, kCentre);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FALSE(toggle->IsOn.Value);
    EXPECT_EQ(Sprite(), "sprites/ui/buttons/music_off");

    Send(Kind::Down, kCentre);
    Send(Kind::Up, kCentre);
    EXPECT_TRUE(toggle->IsOn.Value);
    EXPECT_EQ(Sprite(), "sprites/ui/buttons/music_on");
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(QDBtnToggleTest, ATapEndingOutsideOnlyPressesIt) {
    // The button is 120 wide and so reaches 60 from its centre; 300 to the right is well clear of
    // it.
    const Engine::Vec2 outside = kCentre + Engine::Vec2{300, 0};
    Send(Kind::Down, kCentre);
    EXPECT_FLOAT_EQ(Scale(), QDBtnToggle::kPressScale);
    Send(Kind::Move, outside);
    Send(Kind::Up, outside);
    // The button returns to full size even though the release did not count as a tap.
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_TRUE(toggle->IsOn.Value);
    EXPECT_EQ(Sprite(), "sprites/ui/buttons/music_on");
    EXPECT_TRUE(heard.empty());
}

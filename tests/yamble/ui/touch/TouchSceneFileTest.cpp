// The touch components as designers place them: read from a scene file, then played with
// scripted input like an end-to-end run.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessRun.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Scene.h"
#include "yamble/ui/touch/YDraggable.h"
#include "yamble/ui/touch/YRTTouchListenerBase.h"
#include "yamble/ui/touch/YTappable.h"
#include "yamble/ui/touch/YTouchSurface.h"

namespace {

using Yamble::UI::YDraggable;

// Loads the touch components by type name from scene text, then drags one with a scripted pointer.
// This builder places four objects under a canvas and pastes the given offset into the draggable
// as raw JSON, so it must be a valid array such as [0, 50]. The test loads the text, looks the
// components up by path, sets the draggable up and plays the script frame by frame.
std::string SceneWithOffset(const std::string& offset) {
    return R"({ "format": 1, "objects": [
      { "name": "Canvas",
        "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
        "components": [ { "type": "Canvas" } ],
        "children": [
          { "name": "Piece", "rect": { "sizeDelta": [80, 80] },
            "components": [ { "type": "Image" }, { "type": "YDraggable", "offset": )" +
           offset + R"( } ] },
          { "name": "Button", "rect": { "anchoredPosition": [-400, 0] },
            "components": [ { "type": "Image" }, { "type": "YTappable" } ] },
          { "name": "Surface", "rect": { "anchoredPosition": [400, 0] },
            "components": [ { "type": "Image" }, { "type": "YTouchSurface" },
                            { "type": "YRTTouchListenerBase" } ] },
          { "name": "Trigger", "components": [ { "type": "EventTrigger" } ] }
        ] } ] })";
}

class TouchSceneFile : public testing::Test {
  public:
    void Play(const std::string& script) {
        Engine::ScriptPlayer player(script, run.rt.log);
        // The guard ends the loop after 1000 frames, so a script that never finishes cannot hang
        // the run.
        for (int guard = 0; !player.Finished() && guard < 1000; ++guard) {
            // Steps before the frame, so the input it gives is there for that frame to dispatch.
            player.Step(run.rt);
            run.rt.Frame(run.rt.settings.fixedDelta);
        }
        EXPECT_EQ(player.Failures(), std::vector<std::string>{});
    }

    template <class T>
    T* Find(const char* path) {
        Engine::SceneObject* o = run.rt.scenes.Active().Find(path);
        // Null for a missing object as well as a missing component, so the checks fail cleanly
        // instead of crashing.
        return o ? o->GetComponent<T>() : nullptr;
    }

    Testing::HeadlessRun run;
};

TEST_F(TouchSceneFile, EveryTouchTypeLoadsAndTheDraggableFollowsAScriptedDrag) {
    ASSERT_TRUE(run.Load("Touch", SceneWithOffset("[0, 50]")));
    EXPECT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
    EXPECT_NE(Find<Yamble::UI::YTappable>("Canvas/Button"), nullptr);
    EXPECT_NE(Find<Yamble::UI::YTouchSurface>("Canvas/Surface"), nullptr);
    EXPECT_NE(Find<Yamble::UI::YRTTouchListenerBase>("Canvas/Surface"), nullptr);
    EXPECT_NE(Find<Engine::EventTrigger>("Canvas/Trigger"), nullptr);
    YDraggable* piece = Find<YDraggable>("Canvas/Piece");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->offset, (Engine::Vec2{0, 50}));
    // Loading fills in the offset but this call is still needed; without it the piece would not
    // follow the finger.
    piece->InitDraggable();
    const Engine::Vec2 start = piece->Rect().Position();
    Play("drag @Canvas/Piece 100 -40 5\n");
    EXPECT_NEAR(piece->Rect().Position().x, start.x + 100, 1e-3f);
    // The finger ends 40 below the start and the offset lifts the piece by 50, so it rests 10
    // above where it began.
    EXPECT_NEAR(piece->Rect().Position().y, start.y - 40 + 50, 1e-3f);
}

}  // namespace

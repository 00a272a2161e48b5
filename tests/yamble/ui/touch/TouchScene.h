#pragma once
// A headless run whose root's local space is screen space, so boxes are placed by their
// screen centre, and pointer input that goes through the real frame: each event is injected
// and dispatched by a frame of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Testing {

class TouchScene : public testing::Test {
  public:
    TouchScene() : root(run.rt.scenes.Active().CreateRoot("Root")) {
        root.rect.anchorMin = root.rect.anchorMax = root.rect.pivot = {0, 0};
        root.rect.sizeDelta = {1136, 640};
    }

    // A raycast-target image centred on a screen point (for children of the root).
    Engine::SceneObject& Box(const std::string& name, Engine::Vec2 centre,
                             Engine::Vec2 size = {100, 100}) {
        Engine::SceneObject& o = root.CreateChild(name);
        o.rect.anchorMin = o.rect.anchorMax = {0, 0};
        o.rect.anchoredPosition = centre;
        o.rect.sizeDelta = size;
        o.AddComponent<Engine::Image>();
        return o;
    }

    void Send(Engine::PointerInput::Kind kind, Engine::Vec2 at, int pointerId = -1) {
        run.rt.Inject({kind, pointerId, at});
        run.Frames(1);
    }
    void Down(Engine::Vec2 at, int id = -1) { Send(Engine::PointerInput::Kind::Down, at, id); }
    void Move(Engine::Vec2 at, int id = -1) { Send(Engine::PointerInput::Kind::Move, at, id); }
    void Up(Engine::Vec2 at, int id = -1) { Send(Engine::PointerInput::Kind::Up, at, id); }

    // What the listeners heard, space separated.
    std::string Heard() const {
        std::string out;
        for (const auto& l : heard) out += (out.empty() ? "" : " ") + l;
        return out;
    }

    HeadlessRun run;
    Engine::SceneObject& root;
    std::vector<std::string> heard;
};

// One pointer event of a scripted gesture, at an offset from a starting point.
struct Step {
    Engine::PointerInput::Kind kind;
    Engine::Vec2 offset;
    int pointerId = -1;
};

inline Step D(Engine::Vec2 o = {}, int id = -1) {
    return {Engine::PointerInput::Kind::Down, o, id};
}
inline Step M(Engine::Vec2 o, int id = -1) {
    return {Engine::PointerInput::Kind::Move, o, id};
}
inline Step U(Engine::Vec2 o = {}, int id = -1) {
    return {Engine::PointerInput::Kind::Up, o, id};
}

}  // namespace Testing

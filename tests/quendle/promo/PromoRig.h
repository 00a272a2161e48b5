#pragma once
// The engine's promotion views on the shipped engine template: scenes are small texts loaded
// under the names the views look at ("Menu", "Game", ...), one scene change each.
#include <string>

#include "../common/ShellServices.h"
#include "engine/scene/SceneObject.h"

namespace Testing {

class PromoRig : public ShellServices {
  public:
    using ShellServices::ShellServices;

    // A scene change to an empty scene called `name`.
    void Visit(const std::string& name) {
        rt.scenes.LoadSceneFromText(name, R"({ "format": 1, "objects": [
            { "template": "objects/Engine" },
            { "name": "Camera", "components": [{ "type": "Camera" }] },
            { "name": "Canvas", "components": [{ "type": "Canvas" },
              { "type": "CanvasScaler", "screenMatchMode": 1 }] }] })");
        Frames(1);
    }
    Engine::SceneObject& Engine(const std::string& path) { return Find("Engine/" + path); }
};

}  // namespace Testing

#pragma once
// Where a tab view's bars and contents come from and go: one template of each, cloned once
// per tab under its root.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::UI {

struct TabConfig {
    Engine::Ref<Engine::SceneObject> rootBar;          // parent of the cloned bars
    Engine::Ref<Engine::SceneObject> barTemplate;      // one bar
    Engine::Ref<Engine::SceneObject> rootContent;      // parent of the cloned contents
    Engine::Ref<Engine::SceneObject> contentTemplate;  // one content

    template <class F>
    static void Describe(F& f) {
        f.Field("rootBar", &TabConfig::rootBar);
        f.Field("barTemplate", &TabConfig::barTemplate);
        f.Field("rootContent", &TabConfig::rootContent);
        f.Field("contentTemplate", &TabConfig::contentTemplate);
    }
};

}  // namespace Yamble::UI

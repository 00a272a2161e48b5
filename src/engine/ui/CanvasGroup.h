#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Alpha multiplies down the subtree; a group that is not interactable or does not block
// raycasts takes its subtree out of pointer hits.
class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class F>
    static void Describe(F& f) {
        f.Field("alpha", &CanvasGroup::alpha);
        f.Field("interactable", &CanvasGroup::interactable);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace Engine

#pragma once
// Remembers the child order of a whole subtree so that pieces reordered during play can be
// put back.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Core {

class YSiblingOrderRecorder {
  public:
    explicit YSiblingOrderRecorder(const Engine::SceneObject& root);

    // Puts every recorded child back at its recorded index; children that died are skipped.
    void Reset();

  private:
    struct Entry {
        Engine::Ref<Engine::SceneObject> child;
        int index;
    };
    std::vector<Entry> _order;  // parents before their children, each parent's children by index
};

}  // namespace Yamble::Core

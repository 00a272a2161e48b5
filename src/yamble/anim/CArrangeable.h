#pragma once
// A row of units laid side by side that reorders itself while one unit is dragged along it:
// a neighbour the dragged unit passes trades slots with it and glides to its new slot.
// The units must outlive the row.
#include <vector>

#include "engine/core/Math.h"
#include "yamble/anim/IArrangeable.h"

namespace Yamble::Anim {

class CArrangeable {
  public:
    // The units in slot order; the row starts at the left edge of the first.
    explicit CArrangeable(std::vector<IArrangeable*> units);

    // The anchored position of slot idx.
    Engine::Vec2 GetToPos(int idx) const;
    // While `unit` is dragged: swaps it with each neighbour it has passed.
    void OnArrangeStart(IArrangeable& unit);
    void UpdateArrangeable(float dt);
    // The released unit glides to its slot.
    void OnArrangeEnd(IArrangeable& unit);

  private:
    std::vector<IArrangeable*> _units;  // sorted by ArrangeIndex
    Engine::Vec2 _anchor;
};

}  // namespace Yamble::Anim

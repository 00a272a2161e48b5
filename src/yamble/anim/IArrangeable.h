#pragma once
// A unit of a self-reordering row (CArrangeable).
namespace Engine {
class RectTransform;
}

namespace Yamble::Anim {

class IArrangeable {
  public:
    virtual ~IArrangeable() = default;

    int ArrangeIndex = 0;      // slot in the row
    bool IsArranging = false;  // moving towards its slot
    float DeltaArrange = 0;    // how far the present move has come, 0..1

    virtual Engine::RectTransform& ArrangeRect() = 0;
};

}  // namespace Yamble::Anim

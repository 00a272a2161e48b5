#include "yamble/utils/YSiblingOrderRecorder.h"

namespace Yamble::Core {

YSiblingOrderRecorder::YSiblingOrderRecorder(const Engine::SceneObject& root) {
    root.Walk(true, [this](const Engine::SceneObject& parent) {
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            _order.push_back({parent.Child(i), int(i)});
        return true;
    });
}

void YSiblingOrderRecorder::Reset() {
    // Ascending indices per parent: each move leaves the earlier children in place.
    for (Entry& e : _order)
        if (Engine::SceneObject* child = e.child.Get()) child->SetSiblingIndex(e.index);
}

}  // namespace Yamble::Core

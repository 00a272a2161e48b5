/*
 * Answers for a component's rect, active state and message name by asking the owning object, so
 * m_object must be set first; m_type may be null.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

RectTransform& Component::Rect() const {
    return m_object->rect;
}

bool Component::IsActiveAndEnabled() const {
    return enabled && m_object->ActiveInHierarchy();
}

std::string Component::DebugName() const {
    return m_object->Path() + " (" + (m_type ? m_type->name : std::string("component")) + ")";
}

}  // namespace Engine

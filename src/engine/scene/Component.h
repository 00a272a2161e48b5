#pragma once
// A piece of behaviour or data on a scene object. The object owns it.
#include <string>

#include "engine/core/Lifetime.h"

namespace Engine {

class SceneObject;
class RectTransform;
struct ComponentType;

class Component : public Lifetime {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    bool enabled = true;

    SceneObject& Object() const { return *m_object; }
    RectTransform& Rect() const;
    bool IsActiveAndEnabled() const;
    const ComponentType* Type() const { return m_type; }
    std::string DebugName() const;  // "Path/To/Object (TypeName)" for messages
    bool IsDestroyed() const { return m_destroyed; }

    template <class T>
    T* GetComponent() const;

    // Called once when the object's scene (or the clone it belongs to) is complete.
    virtual void Awake() {}
    // Called before the object is deleted.
    virtual void OnDestroy() {}
    // Engine-level pieces that run themselves (the engine object, the scene starter,
    // particle emitters) return true and get Update every frame while active and enabled.
    virtual bool UpdatesItself() const { return false; }
    virtual void Update(float dt) { (void)dt; }

  private:
    friend class SceneObject;
    SceneObject* m_object = nullptr;
    const ComponentType* m_type = nullptr;
    bool m_destroyed = false;
};

}  // namespace Engine

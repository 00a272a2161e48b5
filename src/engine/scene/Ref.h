#pragma once
// A reference to a scene object or component that turns empty when its target dies, so a
// piece never follows a dangling pointer after the target's scene is unloaded.
#include <memory>

#include "engine/core/Lifetime.h"

namespace Engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        m_ptr = target;
        m_life =
            target ? static_cast<const Lifetime*>(target)->Token() : std::weak_ptr<const void>{};
    }
    T* Get() const { return m_life.expired() ? nullptr : m_ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    T* m_ptr = nullptr;
    std::weak_ptr<const void> m_life;
};

}  // namespace Engine

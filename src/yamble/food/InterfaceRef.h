#pragma once
// A reference to a scene component held through one of its interfaces: empty once the
// component dies, so lists of pieces kept across frames never dangle.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Yamble::Food {

template <class T>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    explicit InterfaceRef(T* target)
        : _target(target), _life(dynamic_cast<Engine::Component*>(target)) {}

    T* Get() const { return _life ? _target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    T* _target = nullptr;
    Engine::Ref<Engine::Component> _life;
};

}  // namespace Yamble::Food

#pragma once
// A piece held through one of its interfaces. When the piece is a scene component it is
// watched like a Ref, so a list kept across frames never follows one that died; other pieces
// belong to code that keeps them alive.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

template <class T>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    explicit InterfaceRef(T* piece)
        : m_piece(piece), m_life(dynamic_cast<Component*>(piece)), m_watched(bool(m_life)) {}

    T* Get() const { return m_watched && !m_life ? nullptr : m_piece; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Refers(const T* piece) const { return m_piece == piece; }

  private:
    T* m_piece = nullptr;
    Ref<Component> m_life;
    bool m_watched = false;
};

}  // namespace Engine

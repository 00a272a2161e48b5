#pragma once
// A piece held through one of its interfaces. When the piece is a scene component it is
// watched, so a list kept across frames never follows one that died; other pieces belong to
// code that keeps them alive.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Yamble::UI {

template <class T>
class PieceRef {
  public:
    PieceRef() = default;
    explicit PieceRef(T* piece)
        : _piece(piece), _life(dynamic_cast<Engine::Component*>(piece)), _watched(bool(_life)) {}

    T* Get() const { return _watched && !_life ? nullptr : _piece; }
    bool Refers(const T* piece) const { return _piece == piece; }

  private:
    T* _piece = nullptr;
    Engine::Ref<Engine::Component> _life;
    bool _watched = false;
};

}  // namespace Yamble::UI

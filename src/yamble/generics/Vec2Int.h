#pragma once
// A 2D vector read as whole numbers: each component floored to an int.
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Yamble::Generic {

class Vec2Int {
  public:
    Vec2Int() = default;
    explicit Vec2Int(Engine::Vec2 vector) : _vector(vector) {}
    static Vec2Int Create(Engine::Vec3 vector) { return Vec2Int(vector.xy()); }

    int X() const { return int(std::floor(_vector.x)); }
    int Y() const { return int(std::floor(_vector.y)); }
    int XHalf() const { return X() / 2; }  // toward zero
    int YHalf() const { return Y() / 2; }
    int Xy() const { return X() * Y(); }
    int Sum() const { return X() + Y(); }
    Engine::Vec2 Half() const { return {float(XHalf()), float(YHalf())}; }

    std::string ToString() const { return std::to_string(X()) + "," + std::to_string(Y()); }
    // Bitwise on unsigned values: a negative or large X must not overflow the shift.
    int Hash() const { return int(unsigned(Y()) | (unsigned(X()) << 16)); }
    bool operator==(const Vec2Int& o) const { return X() == o.X() && Y() == o.Y(); }

  private:
    Engine::Vec2 _vector;
};

}  // namespace Yamble::Generic

template <>
struct std::hash<Yamble::Generic::Vec2Int> {
    std::size_t operator()(const Yamble::Generic::Vec2Int& v) const {
        return std::size_t(v.Hash());
    }
};

#pragma once
// Picks items uniformly at random with the run's generator.
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Generic {

template <class T>
class YRandomizer {
  public:
    explicit YRandomizer(std::vector<T> items) : _items(std::move(items)) {}

    // An item at a uniform index in [0, count); the default value when there are none.
    T Next() {
        if (_items.empty()) return T{};
        return _items[std::size_t(
            Core::MathExtensions::GetRandom().RangeInt(0, int(_items.size())))];
    }

  private:
    std::vector<T> _items;
};

}  // namespace Yamble::Generic

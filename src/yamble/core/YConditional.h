#pragma once
// Watches a set of observables: Check compares them with fresh readings position by
// position, updates each that differs and raises OnChange once per changed position.
#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "yamble/core/YObservable.h"

namespace Yamble::Core {

template <class T>
class YConditional {
  public:
    explicit YConditional(std::vector<YObservable<T>*> values) : Values(std::move(values)) {}

    Engine::Event<> OnChange;
    std::vector<YObservable<T>*> Values;

    void Check(std::span<const T> values) {
        if (values.size() != Values.size()) return;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (Values[i]->Value == values[i]) continue;
            Values[i]->Next(values[i]);
            OnChange.Invoke();
        }
    }
};

}  // namespace Yamble::Core

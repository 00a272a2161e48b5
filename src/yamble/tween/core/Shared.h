#pragma once
// Step arrays and targets are shared: a tween built from a component's designer data plays
// that very array, and a component may be its own tween's target. Unowned hands such an
// owner's member over without ownership; the owner must outlive the tween (it owns it).
#include <initializer_list>
#include <memory>
#include <vector>

namespace Yamble::Tween {

template <class D>
using StepArray = std::shared_ptr<std::vector<D>>;

template <class D>
StepArray<D> MakeSteps(std::vector<D> steps) {
    return std::make_shared<std::vector<D>>(std::move(steps));
}
template <class D>
StepArray<D> MakeSteps(std::initializer_list<D> steps) {
    return std::make_shared<std::vector<D>>(steps);
}

template <class T>
std::shared_ptr<T> Unowned(T& owned) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &owned);
}

}  // namespace Yamble::Tween

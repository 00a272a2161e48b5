#pragma once
// The order things are drawn in, shared by the renderer and the pointer raycaster: roots by
// their canvas's sorting order (stable, persistent scene first), then hierarchy order.
#include <array>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace Engine {

// Calls f(root) for every active root in draw order. No allocation: at most 64 roots are
// sorted in a fixed buffer; roots beyond that draw last in hierarchy order.
template <class F>
void ForEachRootInDrawOrder(const SceneManager& scenes, F&& f) {
    std::array<SceneObject*, 64> roots;
    std::size_t n = 0;
    std::size_t total = 0;
    scenes.ForEachRoot([&](SceneObject& r) {
        ++total;
        if (n < roots.size()) roots[n++] = &r;
    });
    auto order = [](const SceneObject* o) {
        const Canvas* c = o->GetComponent<Canvas>();
        return c ? c->sortingOrder : 0;
    };
    // Insertion sort: stable and, unlike std::stable_sort, never takes a heap buffer.
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = i; j > 0 && order(roots[j]) < order(roots[j - 1]); --j)
            std::swap(roots[j], roots[j - 1]);
    for (std::size_t i = 0; i < n; ++i)
        if (roots[i]->ActiveSelf()) f(*roots[i]);
    if (total > n) {
        std::size_t i = 0;
        scenes.ForEachRoot([&](SceneObject& r) {
            if (i++ >= n && r.ActiveSelf()) f(r);
        });
    }
}

}  // namespace Engine

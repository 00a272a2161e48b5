/*
 * Keeps a row's units sorted by ArrangeIndex and derives each slot's place from the widths before
 * it. During a drag OnArrangeStart trades indices and marks the passed neighbour;
 * UpdateArrangeable then moves marked units toward their slots, and OnArrangeEnd marks the
 * released unit the same way.
 */
#include "yamble/anim/CArrangeable.h"

#include <utility>

#include "engine/scene/RectTransform.h"

namespace Yamble::Anim {

using Engine::Vec2;

namespace {

float Width(IArrangeable& unit) {
    return unit.ArrangeRect().Size().x;
}
Vec2 Pos(IArrangeable& unit) {
    return unit.ArrangeRect().anchoredPosition;
}

// Insertion sort: rows hold a handful of units, it keeps equal indices in order, and unlike
// std::stable_sort it never asks for a buffer (this runs on every frame of a drag).
void SortByIndex(std::vector<IArrangeable*>& units) {
    for (std::size_t i = 1; i < units.size(); ++i) {
        IArrangeable* unit = units[i];
        std::size_t j = i;
        for (; j > 0 && units[j - 1]->ArrangeIndex > unit->ArrangeIndex; --j)
            units[j] = units[j - 1];
        units[j] = unit;
    }
}

}  // namespace

CArrangeable::CArrangeable(std::vector<IArrangeable*> units) : _units(std::move(units)) {
    if (_units.empty()) return;
    IArrangeable& first = *_units.front();
    // Takes the anchored position as the unit's centre, so half a width to the left is its edge.
    _anchor = Pos(first) - Vec2{Width(first) / 2, 0};
}

Vec2 CArrangeable::GetToPos(int idx) const {
    // With the row at 0 and widths 100 and 60, slot 1 lies at 100 + 30 = 130. An index past the
    // end gives the right edge.
    float x = _anchor.x;
    for (int i = 0; i < idx && i < int(_units.size()); ++i) x += Width(*_units[std::size_t(i)]);
    if (idx >= 0 && idx < int(_units.size())) x += Width(*_units[std::size_t(idx)]) / 2;
    return {x, _anchor.y};
}

void CArrangeable::OnArrangeStart(IArrangeable& unit) {
    const int idx = unit.ArrangeIndex;
    const float x = Pos(unit).x;
    for (const int side : {-1, 1}) {
        const int n = idx + side;
        if (n < 0 || n >= int(_units.size())) continue;
        IArrangeable& neighbour = *_units[std::size_t(n)];
        // A neighbour still gliding does not trade with the dragged unit until it stops.
        if (neighbour.IsArranging) continue;
        const float nx = Pos(neighbour).x;
        const bool passed = side > 0 ? x > nx : x < nx;
        if (!passed) continue;
        std::swap(unit.ArrangeIndex, neighbour.ArrangeIndex);
        neighbour.IsArranging = true;
    }
    // GetToPos adds widths in list order, so the list has to follow the new indices.
    SortByIndex(_units);
}

void CArrangeable::UpdateArrangeable(float dt) {
    for (IArrangeable* unit : _units) {
        if (!unit->IsArranging) continue;
        // The glide lasts half a second. Each step blends from the current position, so with dt
        // 0.125 the factors 0.25, 0.5 and 0.75 leave about 9% of the way.
        unit->DeltaArrange += 2 * dt;
        if (unit->DeltaArrange < 1) {
            Engine::RectTransform& rect = unit->ArrangeRect();
            rect.anchoredPosition =
                Vec2::Lerp(rect.anchoredPosition, GetToPos(unit->ArrangeIndex), unit->DeltaArrange);
        } else {
            // Stops where it is: the glide comes close enough without a snap.
            unit->IsArranging = false;
            unit->DeltaArrange = 0;
        }
    }
}

void CArrangeable::OnArrangeEnd(IArrangeable& unit) {
    unit.IsArranging = true;
}

}  // namespace Yamble::Anim

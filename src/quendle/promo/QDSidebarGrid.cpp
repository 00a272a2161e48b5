/*
 * Lays out all children again after each announced group, so icons from earlier groups are placed
 * along with the new ones. It has to subscribe after the sidebar, or the group's icons would not
 * exist yet.
 */
#include "quendle/promo/QDSidebarGrid.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "quendle/promo/QDPromoSystem.h"

namespace Quendle::Promo {

void QDSidebarGrid::InitPromoController(QDPromoSystem& system) {
    system.OnGroupDownloaded.Add(*this, [this](auto&) { Arrange(); });
}

// Each child, anchored to the middle, is centred in its cell, counted from the top-right
// corner.
void QDSidebarGrid::Arrange() {
    const Engine::Rect area = Rect().GetRect();
    const Engine::Vec2 middle{area.x + area.width / 2, area.y + area.height / 2};
    const Engine::Vec2 corner = area.Max();
    // Keeps the division below valid when columns is zero or negative.
    const int perRow = std::max(1, columns);
    int i = 0;
    for (const auto& child : Object().Children()) {
        const int row = i / perRow, col = i % perRow;
        child->rect.anchorMin = child->rect.anchorMax = {0.5f, 0.5f};
        // With two columns and cells of 100, child 3 is in row 1, column 1, so its centre lies 150
        // left of and 150 below the corner. Subtracting the middle makes that relative to the
        // anchor.
        child->rect.anchoredPosition = Engine::Vec2{corner.x - (float(col) + 0.5f) * cellSize.x,
                                                    corner.y - (float(row) + 0.5f) * cellSize.y} -
                                       middle;
        ++i;
    }
}

}  // namespace Quendle::Promo

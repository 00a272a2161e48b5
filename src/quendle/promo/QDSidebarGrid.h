#pragma once
// The promotion sidebar's layout: its object holds the icons, and after each announced group
// it places them in rows of `columns` cells from its top edge, each row filled from the right
// (the sidebar sits at the right edge of the screen). A promotion controller only so that it
// hears the group after the sidebar above it has made that group's icons.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "quendle/promo/IPromoController.h"

namespace Quendle::Promo {

class QDSidebarGrid : public Engine::Component, public IPromoController {
  public:
    int columns = 2;
    Engine::Vec2 cellSize{100, 100};

    void InitPromoController(QDPromoSystem& system) override;
    void UpdatePromoController(float) override {}

    void Arrange();

    template <class F>
    static void Describe(F& f) {
        f.Field("columns", &QDSidebarGrid::columns);
        f.Field("cellSize", &QDSidebarGrid::cellSize);
    }
};

}  // namespace Quendle::Promo

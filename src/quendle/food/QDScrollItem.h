#pragma once
// One entry of the decoration chooser: shows its item's picture fitted into maxSize, and a
// click on it hands the item to the chooser.
#include <functional>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "quendle/food/Models.h"

namespace Quendle::Food {

class QDScrollItem : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    Engine::Ref<Engine::Image> imgContent;
    float maxSize = 80;

    const DecorItemModel& Model() const { return _model; }
    void SetModel(const DecorItemModel& model);

    void InitScrollItem(std::function<void(const DecorItemModel&)> onClick) {
        _onClick = std::move(onClick);
    }
    void OnPointerClick(Engine::PointerEventData&) override {
        if (_onClick) _onClick(_model);
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("imgContent", &QDScrollItem::imgContent);
        f.Field("maxSize", &QDScrollItem::maxSize);
    }

  private:
    DecorItemModel _model;
    std::function<void(const DecorItemModel&)> _onClick;
};

}  // namespace Quendle::Food

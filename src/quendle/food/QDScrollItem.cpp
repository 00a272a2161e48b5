#include "quendle/food/QDScrollItem.h"

#include "yamble/extensions/ImageExtensions.h"

namespace Quendle::Food {

void QDScrollItem::SetModel(const DecorItemModel& model) {
    _model = model;
    Engine::Image* img = imgContent.Get();
    if (!img) return;
    img->sprite = model.sprite;  // a missing picture leaves the entry blank
    Yamble::Core::ImageExtensions::SetMaxSize(*img, maxSize);
}

}  // namespace Quendle::Food

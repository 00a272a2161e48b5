/*
 * Scales each axis on its own: a 200 by 100 rect in a 420 by 320 parent with offset 20 gets scales
 * 2 and 3.
 */
#include "quendle/layout/QDFitToParent.h"

#include "engine/app/Runtime.h"
#include "yamble/extensions/UIRectExt.h"

namespace Quendle {

using Yamble::Core::UIRectExt;

void QDFitToParent::Update(float) {
    // A set _rt also marks the first frame as done, so the size is measured only once.
    if (_rt) return;
    _rt = &Rect();
    _size = UIRectExt::Size(*_rt);
    _parent.Reset(Object().Parent());
    if (_size.x <= 0 || _size.y <= 0)
        Engine::CurrentRun().log.Error(DebugName() + ": has no size to fit to its parent");
    ReFit();
}

void QDFitToParent::ReFit() {
    const Engine::SceneObject* parent = _parent.Get();
    if (!_rt || !parent || _size.x <= 0 || _size.y <= 0) return;
    const Engine::Vec2 room = UIRectExt::Size(parent->rect) - Engine::Vec2{offset, offset};
    UIRectExt::SetScale(*_rt, room.x / _size.x, room.y / _size.y);
}

}  // namespace Quendle

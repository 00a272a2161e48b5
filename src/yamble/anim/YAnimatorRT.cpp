/*
 * Registers readers and writers for the position, scale and rotation of the target's rect, and
 * keeps a copy of the rect's values from set-up for SetInitialValue to write back. Once the target
 * is destroyed, writes do nothing and reads give zeros.
 */
#include "yamble/anim/YAnimatorRT.h"

#include "yamble/extensions/UIRectExt.h"

namespace Yamble::Anim {

using Core::UIRectExt;
using Engine::Vec2;

void RTInitValueHandler::Capture(Engine::SceneObject& target) {
    _rt.Reset(&target);
    const Engine::RectTransform& rt = target.rect;
    _pos = UIRectExt::Pos(rt);
    _scale = UIRectExt::Scale(rt);
    // Size has no writer in this class, but YAnimatorImage changes it along with the sprite.
    _size = UIRectExt::Size(rt);
    _rotation = UIRectExt::Rotation(rt);
}

void RTInitValueHandler::Restore() const {
    Engine::SceneObject* target = _rt.Get();
    if (!target) return;
    Engine::RectTransform& rt = target->rect;
    UIRectExt::SetSize(rt, _size);
    UIRectExt::SetPos(rt, _pos);
    UIRectExt::SetScale(rt, _scale);
    UIRectExt::SetRotation(rt, _rotation);
}

void YAnimatorRT::InitAnimator(YAnimController&) {
    // The target is fixed here; changing otherTarget later does not redirect the accessors.
    _rt.Reset(&TargetObject());
    _initValue.Capture(*_rt);
    // Each accessor below holds its own copy of this lookup, which carries only the this pointer
    // and so finds the object at call time.
    auto rect = [this]() -> Engine::RectTransform* {
        Engine::SceneObject* o = _rt.Get();
        return o ? &o->rect : nullptr;
    };
    _setters[int(FrameType::Position)] = [rect](Vec2 v) {
        if (auto* rt = rect()) UIRectExt::SetPos(*rt, v);
    };
    _setters[int(FrameType::Scale)] = [rect](Vec2 v) {
        if (auto* rt = rect()) UIRectExt::SetScale(*rt, v);
    };
    // Rotation is a single number: x is written and y ignored, and the reader returns it as
    // (rotation, 0).
    _setters[int(FrameType::Rotation)] = [rect](Vec2 v) {
        if (auto* rt = rect()) UIRectExt::SetRotation(*rt, v.x);
    };
    _getters[int(FrameType::Position)] = [rect] {
        auto* rt = rect();
        return rt ? UIRectExt::Pos(*rt) : Vec2{};
    };
    _getters[int(FrameType::Scale)] = [rect] {
        auto* rt = rect();
        return rt ? UIRectExt::Scale(*rt) : Vec2{};
    };
    _getters[int(FrameType::Rotation)] = [rect] {
        auto* rt = rect();
        return rt ? Vec2{UIRectExt::Rotation(*rt), 0} : Vec2{};
    };
}

void YAnimatorRT::SetInitialValue() {
    _initValue.Restore();
}

}  // namespace Yamble::Anim

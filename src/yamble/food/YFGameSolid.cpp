/*
 * Runs a block's way into the bowl as a chain of callbacks. A drop on a target moves the piece to
 * movePos, then AnimateBlock starts the fall that UpdateGameElement advances through StepBlock.
 * HandleBlockDone hides the block and lets the target react before IsMixDone fires.
 */
#include "yamble/food/YFGameSolid.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameIngredTargetBase.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Yamble::Food {

void YFGameSolid::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    _drop.Update(dt);
}

void YFGameSolid::OnDragEndColliding(YFGameIngredTargetBase& target) {
    BeginAdd(target);
    Move(movePos, false, kMoveDuration, [this] {
        // The target is looked up again after the flight; if it is gone, the mix still reports
        // done.
        if (YFGameIngredTargetBase* t = Target())
            AnimateBlock(*t);
        else
            IsMixDone.Next(true);
    });
}

void YFGameSolid::AnimateBlock(YFGameIngredTargetBase& target) {
    SetTarget(target);
    if (Engine::Image* block = imgBlock.Get()) block->Object().SetActive(true);
    _drop.Start([this] { HandleBlockDone(); }, Tween::Timing(applyDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { StepBlock(t); });
}

void YFGameSolid::StepBlock(float t) {
    Engine::Image* block = imgBlock.Get();
    const YFGameIngredTargetBase* target = Target();
    if (!block || !target) return;
    Engine::RectTransform& rt = block->Rect();
    rt.localEulerAngles.z = std::clamp(t, 0.0f, 1.0f) * applyRotation;
    const Engine::Vec2 p0 = rt.Position();
    const Engine::Vec2 p2 = target->Rect().Position();
    // From (0, 0) to (100, 0) the control point is (110, 100), so a step at t = 0.5 lands on (80,
    // 50), where the next curve begins.
    const Engine::Vec2 p1 = p0 + (p2 - p0) * 0.9f + Engine::Vec2{20, 100};
    rt.SetPosition(Tween::YBezierCurve::Quadratic(p0, p1, p2, t));
}

void YFGameSolid::HandleBlockDone() {
    PlaySfx(_sfx.Get(), sfxAppliedId);
    if (Engine::Image* block = imgBlock.Get()) block->Object().SetActive(false);
    ReactThen([this] { IsMixDone.Next(true); });
}

}  // namespace Yamble::Food

/*
 * Moves an ingredient piece between its parked place and the table, and holds the target that an
 * add sequence works on. YFGameIngredSteps drives InitMixer, OnShowMixer and OnHideMixer in that
 * order. BeginAdd must come before ReactThen, which otherwise finds no target and runs its
 * callback at once.
 */
#include "yamble/food/YFGameIngredPiece.h"

#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameIngredTargetBase.h"

namespace Yamble::Food {

void YFGameIngredPiece::InitMixer(YFGameIngredSteps& stepController) {
    Rect().anchoredPosition = stepController.hideOffset;
}

void YFGameIngredPiece::OnShowMixer() {
    Disabled = true;
    Move({0, 0}, false, kMoveDuration, [this] { Disabled = false; });
}

void YFGameIngredPiece::OnHideMixer(Engine::Vec2 hideOffset) {
    Disabled = true;
    // With a hide offset of (300, 0) the piece parks at (300, 0), rests at (0, 0) and leaves to
    // (-300, 0). Disabled stays set after this slide.
    Move(-hideOffset, false, kMoveDuration, {});
}

YFGameIngredTargetBase* YFGameIngredPiece::Target() const {
    return _target.Get();
}

void YFGameIngredPiece::SetTarget(YFGameIngredTargetBase& target) {
    _target.Reset(&target);
}

void YFGameIngredPiece::BeginAdd(YFGameIngredTargetBase& target) {
    Disabled = true;
    SetTarget(target);
}

void YFGameIngredPiece::ReactThen(std::function<void()> after) {
    YFGameIngredTargetBase* target = Target();
    if (!target) {
        after();  // the target went away: nothing to wait for
        return;
    }
    // The target may call back frames later.
    target->OnDragItemReact(*this, [self = Engine::Ref<YFGameIngredPiece>(this), after] {
        if (self) after();
    });
}

}  // namespace Yamble::Food

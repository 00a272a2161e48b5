#pragma once
// What the pourable, scoopable, solid and egg pieces share: offered by the ingredient steps,
// they park at the hide offset, slide in to anchored (0, 0) and slide out to the opposite
// side.
#include <functional>
#include <string>

#include "yamble/food/IIngredMixer.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/food/YFGameIngredTargetBase.h"

namespace Yamble::Food {

class YFGameIngredPiece : public YFGameDraggableItem, public IIngredMixer {
  public:
    static constexpr float kMoveDuration = 0.5f;

    const std::string& MixerId() const override { return id; }
    void InitMixer(YFGameIngredSteps& stepController) override;
    void OnShowMixer() override;
    void OnHideMixer(Engine::Vec2 hideOffset) override;

  protected:
    // Not draggable while flying; the target is kept for the add sequence that follows.
    void BeginAdd(YFGameIngredTargetBase& target);
    YFGameIngredTargetBase* Target() const;
    void SetTarget(YFGameIngredTargetBase& target);
    // Lets the target react, then runs `after` if this piece still lives.
    void ReactThen(std::function<void()> after);

  private:
    Engine::Ref<YFGameIngredTargetBase> _target;
};

}  // namespace Yamble::Food

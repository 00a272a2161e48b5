#pragma once
// Holds the drop targets of an ingredient stage (those active at set-up; an inactive one takes
// no piece and does not hold the stage up): bobs an arrow while anything is dragged,
// tells matching targets about drags over them and hands each released piece to its target,
// wherever the finger let go.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/YAnimPingPong.h"

namespace Yamble::Food {

class YFGameController;
class YFGameDraggableItem;
class YFGameIngredTargetBase;

class YFGameIngredContainer : public Engine::Component, public IGameElement {
  public:
    Engine::Event<> OnDone;
    Engine::Ref<YFGameController> GameController;
    Engine::Ref<Engine::Image> imgArrowIndicator;
    std::string particleIngredDoneId;
    std::string sfxIngredDoneId;

    void InitGameElement(YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    bool IsDone() const { return _incompleteTargets.empty(); }
    // The first incomplete target for this piece id (trimmed, lower-cased), or null.
    YFGameIngredTargetBase* GetIncompleteTarget(const std::string& pieceId, bool shouldRemove);
    void OnMixTargetDone(YFGameIngredTargetBase& target);
    void ShowIndicator();

    const std::vector<Engine::Ref<YFGameIngredTargetBase>>& Targets() const { return _targets; }

    template <class F>
    static void Describe(F& f) {
        f.Field("imgArrowIndicator", &YFGameIngredContainer::imgArrowIndicator);
        f.Field("particleIngredDoneId", &YFGameIngredContainer::particleIngredDoneId);
        f.Field("sfxIngredDoneId", &YFGameIngredContainer::sfxIngredDoneId, Audio::SoundId);
    }

  private:
    void Match(YFGameDraggableItem& d);
    void Drop(YFGameDraggableItem& d);
    void HideIndicator();

    std::unique_ptr<Tween::YAnimPingPong> _twPingPong;
    std::vector<Engine::Ref<YFGameIngredTargetBase>> _targets;
    std::vector<Engine::Ref<YFGameIngredTargetBase>> _incompleteTargets;
    Engine::Vec2 _initArrowPos;
};

}  // namespace Yamble::Food

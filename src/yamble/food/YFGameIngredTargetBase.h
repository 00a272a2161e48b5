#pragma once
// A drop target inside an ingredient container: accepts the piece whose id it carries.
// Derived targets highlight themselves on a match and play their reaction to an arriving
// piece.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Food {

class YFGameIngredContainer;
class YFGameDraggableItem;

class YFGameIngredTargetBase : public Engine::Component {
  public:
    Engine::Event<> OnDone;
    std::string id;
    Engine::Ref<Engine::SceneObject> rectCollider;

    virtual void InitMixTarget(YFGameIngredContainer& container);
    virtual void UpdateMixTarget(float dt) { (void)dt; }
    virtual void OnDragMatch(YFGameDraggableItem& d, bool isColliding) {
        (void)d, (void)isColliding;
    }
    virtual void OnDragItemReact(YFGameDraggableItem& d, std::function<void()> onDone) {
        (void)d, (void)onDone;
    }

    bool IsDone() const { return _isDone; }
    // Tells the container whatever the value; raises OnDone when true.
    void SetIsDone(bool done);

    // The piece's and this target's colliders overlap in world space.
    bool Overlaps(const YFGameDraggableItem& d) const;
    bool Accepts(const YFGameDraggableItem& d) const;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &YFGameIngredTargetBase::id);
        f.Field("rectCollider", &YFGameIngredTargetBase::rectCollider);
    }

  protected:
    Engine::Ref<YFGameIngredContainer> _container;

  private:
    bool _isDone = false;
};

}  // namespace Yamble::Food

#pragma once
// Base of every draggable game piece: follows the finger, tells the game controller about
// its drags so targets and containers can react, and flies along a curve for its
// automatic moves.
#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/YBezierCurve.h"
#include "yamble/ui/touch/YDraggable.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::TwoDee {
class YParticlePool;
}

namespace Yamble::Food {

class YFGameController;
class YFGameIngredTargetBase;

class YFGameDraggableItem : public UI::YDraggable, public IGameElement {
  public:
    std::string id;
    Engine::Ref<Engine::SceneObject> rectCollider;
    std::string sfxBeginDrag;
    Engine::Ref<Engine::SceneObject> rectParticleDrag;
    std::string particleDragId;

    virtual void OnDragColliding(YFGameIngredTargetBase& target) { (void)target; }
    virtual void OnDragEndColliding(YFGameIngredTargetBase& target) { (void)target; }
    void InitGameElement(YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // Flies along a curve that leaves the start upwards and to the right, to `to` (a world
    // position or an anchored one); a new move replaces a running one without its onDone.
    void Move(Engine::Vec2 to, bool isWorldPos, float duration, std::function<void()> onDone);
    bool IsMoving() const { return _move.IsRunning(); }

    YFGameController* GameController() const { return _gc.Get(); }
    Engine::SceneObject* ParentOrigin() const { return _parentOrigin.Get(); }
    int SiblingIndexOrigin() const { return _siblingIdxOrigin; }

    template <class F>
    static void Describe(F& f) {
        UI::YDraggable::Describe(f);
        f.Field("id", &YFGameDraggableItem::id);
        f.Field("rectCollider", &YFGameDraggableItem::rectCollider);
        f.Field("sfxBeginDrag", &YFGameDraggableItem::sfxBeginDrag, Audio::SoundId);
        f.Field("rectParticleDrag", &YFGameDraggableItem::rectParticleDrag);
        f.Field("particleDragId", &YFGameDraggableItem::particleDragId);
    }

  protected:
    Engine::Ref<TwoDee::YParticlePool> _particlePool;
    Engine::Ref<Audio::YSfxManager> _sfx;
    Engine::Ref<YFGameController> _gc;

  private:
    Engine::Ref<Engine::SceneObject> _parentOrigin;
    int _siblingIdxOrigin = 0;
    Tween::COneShot<Tween::YBezierCurve> _move;
};

}  // namespace Yamble::Food

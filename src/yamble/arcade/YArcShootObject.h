#pragma once
// The base of a tappable object that crosses a lane. Idle objects wait, inactive, one object
// width behind the lane's start edge; every activation starts them from there. Concrete
// objects supply their kind (Model) and their movement.
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "yamble/arcade/YArcShootObjectModel.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::ArcadeShooting {

class YArcShootObjectContainer;

class YArcShootObject : public Engine::Component {
  public:
    Engine::Event<> OnHit;  // a tap on it was accepted

    virtual bool IsActive() const { return _isActive; }
    // Back to the waiting place, and the scene object on or off.
    virtual void SetIsActive(bool isActive);
    // The kind that applies now; none when the object has no kind.
    virtual const YArcShootObjectModel* Model() const = 0;
    // `initPos` is the lane's start edge, `direction` the sign of the motion.
    virtual void InitObject(YArcShootObjectContainer& container, Engine::Vec2 initPos,
                            int direction);
    // One frame of motion while playing.
    virtual void MoveObject(float dt, int direction) = 0;

    Engine::RectTransform& ObjectRect() const { return Rect(); }
    float Width() const { return Rect().Size().x; }
    float Height() const { return Rect().Size().y; }
    Engine::Vec2 Size() const { return Rect().Size(); }
    // The anchored position.
    Engine::Vec2 Pos() const { return Rect().anchoredPosition; }
    void SetPos(Engine::Vec2 pos) { Rect().anchoredPosition = pos; }
    YArcShootObjectContainer* Container() const { return _container.Get(); }

  private:
    Engine::Ref<YArcShootObjectContainer> _container;
    // The object moves under a still finger, so a tap is a press released without a drag,
    // wherever the object has gone meanwhile.
    std::optional<UI::CTapHandler> _tapHandler;
    Engine::Vec2 _initPos;
    bool _isActive = false;
};

}  // namespace Yamble::ArcadeShooting

#pragma once
// Animates a UI rect: position (anchored), scale and rotation.
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/anim/YAnimatorBase.h"

namespace Yamble::Anim {

// The rect values an animator puts back when it stops.
class RTInitValueHandler {
  public:
    void Capture(Engine::SceneObject& target);
    void Restore() const;

  private:
    Engine::Ref<Engine::SceneObject> _rt;  // a rect lives on its object
    Engine::Vec2 _pos;
    Engine::Vec2 _scale;
    Engine::Vec2 _size;
    float _rotation = 0;
};

class YAnimatorRT : public YAnimatorBase {
  public:
    void InitAnimator(YAnimController& controller) override;
    void SetInitialValue() override;

  protected:
    Engine::Ref<Engine::SceneObject> _rt;  // the object whose rect is animated
    RTInitValueHandler _initValue;
};

}  // namespace Yamble::Anim

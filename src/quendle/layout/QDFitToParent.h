#pragma once
// Scales its own rect so that it fills its parent less an offset, measured on its first
// frame; ReFit applies it again after the parent has changed size.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quendle {

class QDFitToParent : public Engine::Component {
  public:
    float offset = 0;

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;
    void ReFit();

    template <class F>
    static void Describe(F& f) {
        f.Field("offset", &QDFitToParent::offset);
    }

  private:
    Engine::RectTransform* _rt = nullptr;  // own rect: lives as long as this component
    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Vec2 _size;  // own size at the first frame, before any scaling
};

}  // namespace Quendle

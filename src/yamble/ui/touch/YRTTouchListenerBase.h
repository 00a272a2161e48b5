#pragma once
// A UI rect that watches a touch surface lying over or under it: it reports the touches that
// start inside it, and whether each of them ends inside or outside. Quiet while its object is
// inactive.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/ui/touch/YTouchSurface.h"

namespace Engine {
class Camera;
}

namespace Yamble::UI {

class YRTTouchListenerBase : public Engine::Component {
  public:
    using Touch = YTouchSurface::Touch;

    Engine::Event<const Touch&> OnStartTouch;
    Engine::Event<const Touch&> OnEndTouch;
    Engine::Event<const Touch&> OnEndTouchInside;
    Engine::Event<const Touch&> OnEndTouchOutside;

    // Listens to the surface from now until this component goes; a second call moves the
    // listening to the new surface.
    void InitTouchListener(YTouchSurface* surface, Engine::Camera* camera);
    // Whether the own rect contains the screen point, as the camera sees it.
    bool IsInside(Engine::Vec2 screenPos) const;

  protected:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<YTouchSurface> _touchSurface;
    Engine::RectTransform* _rt = nullptr;
    Engine::Ref<Engine::SceneObject> _parent;  // the parent's object, for its rect
    bool _isFocus = false;

  private:
    void SurfaceStartTouch(const Touch& touch);
    void SurfaceEndTouch(const Touch& touch);
    void StopListening();

    Engine::SubscriptionId _startId = 0;
    Engine::SubscriptionId _endId = 0;
};

}  // namespace Yamble::UI

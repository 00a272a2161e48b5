#pragma once
// A button's touch: a press starts a tap, and its release ends it inside or outside the
// button. Mute until InitTappable, and whenever the owner sets Disabled.
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Yamble::UI {

class YTappable : public Engine::Component,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
  public:
    class Scaler;

    bool Disabled = true;
    Engine::Event<const Engine::PointerEventData&> OnStartTap;
    Engine::Event<const Engine::PointerEventData&> OnEndOutside;
    Engine::Event<const Engine::PointerEventData&> OnEndInside;
    Engine::Event<const Engine::PointerEventData&> OnEndTap;

    void OnPointerDown(Engine::PointerEventData& ev) override;
    void OnPointerUp(Engine::PointerEventData& ev) override;
    // Takes the own rect and the camera of the inside test, and enables the tappable.
    virtual void InitTappable(Engine::Camera* camera);

    template <class F>
    void ExecOnEnabled(F&& callback) {
        if (!Disabled) callback();
    }

    // The own rect; none before InitTappable.
    Engine::RectTransform* OwnRect() const { return _rt; }

  protected:
    Engine::RectTransform* _rt = nullptr;
    Engine::Ref<Engine::Camera> _cam;

  private:
    bool Muted() const;
};

// Press feedback: the tappable's rect takes scaleTap while pressed and scaleNormal when the
// press ends. The feedback stops when either side goes.
class YTappable::Scaler {
  public:
    Scaler(YTappable& tappable, float scaleTap, float scaleNormal);
    Scaler(const Scaler&) = delete;
    Scaler& operator=(const Scaler&) = delete;

    float scaleTap;
    float scaleNormal;

  private:
    Engine::Lifetime _life;
};

}  // namespace Yamble::UI

#pragma once
// A flavour card of the flavour choice: a click hands it to the controller. It squashes a
// little while pressed, so every touch answers.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Dunkora {

class DKSelectFlavorController;

void FlavorId(const std::string& id, Engine::SceneCheck& check);

class DKSelectFlavorItem : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerClickHandler {
  public:
    static constexpr float kPressScale = 0.95f;

    std::string id;  // a flavour id of the game, written as it is into the chosen flavour

    void InitFlavorItem(DKSelectFlavorController& controller);

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &DKSelectFlavorItem::id, FlavorId);
    }

  private:
    void SetScale(float s);

    Engine::Ref<DKSelectFlavorController> _controller;
    Engine::Vec2 _scale{1, 1};  // the card's own, taken at set-up
};

}  // namespace Quendle::Dunkora

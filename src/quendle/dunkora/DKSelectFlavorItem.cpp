#include "quendle/dunkora/DKSelectFlavorItem.h"

#include "engine/scene/SceneCheck.h"
#include "quendle/dunkora/DKSelectFlavorController.h"
#include "quendle/food/Flavors.h"
#include "yamble/extensions/UIRectExt.h"

namespace Quendle::Dunkora {

// At run time an unknown id is kept all the same; the checker tells the designer.
void FlavorId(const std::string& id, Engine::SceneCheck& check) {
    if (!Food::Flavors::IsKnown(id))
        check.Problem("'" + id + "' is not a flavour of the game (" + Food::Flavors::Listed() +
                      ")");
}

void DKSelectFlavorItem::InitFlavorItem(DKSelectFlavorController& controller) {
    _controller.Reset(&controller);
    _scale = Yamble::Core::UIRectExt::Scale(Rect());
}

void DKSelectFlavorItem::OnPointerDown(Engine::PointerEventData&) {
    SetScale(kPressScale);
}

void DKSelectFlavorItem::OnPointerUp(Engine::PointerEventData&) {
    SetScale(1);
}

void DKSelectFlavorItem::OnPointerClick(Engine::PointerEventData&) {
    if (DKSelectFlavorController* controller = _controller.Get()) controller->OnSelectFlavor(*this);
}

// Relative to the card's own scale, so a card scaled in the scene keeps its size.
void DKSelectFlavorItem::SetScale(float s) {
    Yamble::Core::UIRectExt::SetScale(Rect(), _scale * s);
}

}  // namespace Quendle::Dunkora

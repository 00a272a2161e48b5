/*
 * Looks up an instruction by id, then shows its text and plays its voice line. Show goes through
 * ShowText, which starts the tween that UpdateGameElement advances, and each tween step calls
 * Place.
 */
#include "quendle/food/QDInstructions.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/extensions/TextExt.h"
#include "yamble/food/FoodFx.h"

namespace Quendle::Food {

using Yamble::Food::PlayParticle;
using Yamble::Food::PlaySfx;

void QDInstructions::InitGameElement(Yamble::Food::YFGameController& gc) {
    _gc.Reset(&gc);
}

void QDInstructions::UpdateGameElement(float dt) {
    _twShow.Update(dt);
}

void QDInstructions::Show(const std::string& id) {
    const auto found = std::find_if(models.begin(), models.end(), [&](const Model& m) {
        return Yamble::Core::StringExt::CompareStandard(m.id, id);
    });
    if (found == models.end()) {
        // The old text stays on the banner, so an empty CurModel does not mean an empty banner.
        CurModel.reset();
        return;
    }
    CurModel = *found;
    ShowText(CurModel->txt);
    if (auto* gc = _gc.Get()) PlaySfx(gc->Sfx.Get(), CurModel->sfx);
}

void QDInstructions::ShowText(const std::string& text) {
    if (auto* gc = _gc.Get())
        PlayParticle(gc->ParticlePool.Get(), particleShowId, Rect().Position());
    Engine::Text* label = txt.Get();
    if (!label) return;
    label->text = text;
    // Applied at once, so the new text does not stand at the old text's alpha until the first
    // tween step.
    Place(0);
    _twShow.Start(nullptr, Yamble::Tween::Timing(showDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { Place(std::clamp(t, 0.0f, 1.0f)); });
}

// Rises from showOffsetY into place while it fades in.
void QDInstructions::Place(float t) {
    Engine::Text* label = txt.Get();
    if (!label) return;
    Yamble::Core::TextExt::SetAlpha(*label, t);
    // With showOffsetY -50 the label starts at -50, is at -25 for t 0.5 and ends at 0.
    label->Rect().anchoredPosition.y = showOffsetY + t * (0 - showOffsetY);
}

}  // namespace Quendle::Food

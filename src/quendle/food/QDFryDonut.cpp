/*
 * Takes a donut through frying: it glides into the oil, its raw picture blends into the fried one,
 * and a later call glides it to the tray. InitGameElement prepares both pictures before the other
 * steps use them. MoveToFry starts Fry from the callback of Move, and the blend then advances
 * through UpdateGameElement until it reports the end.
 */
#include "quendle/food/QDFryDonut.h"

#include <utility>

#include "quendle/food/Extensions.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;

namespace {
constexpr float kSlideDuration = 0.5f;  // seconds, into the oil and onto the tray
}

void QDFryDonut::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    _img.Reset(GetComponent<Engine::Image>());
    if (Engine::Image* raw = _img.Get()) InitSprite(*raw, resourceFolderRaw);
    if (Engine::Image* fried = imgFinal.Get()) InitSprite(*fried, resourceFolderFinal);
}

void QDFryDonut::InitSprite(Engine::Image& img, const std::string& folder) {
    const Yamble::Food::YFGameController* gc = GameController();
    const std::string id = Yamble::Core::StringExt::Standardize(gc ? gc->SelectedFood() : "");
    img.sprite = Extensions::GetSpriteFromFolder(folder, id, true);
    ImageExtensions::SetMaxSize(img, maxSize);
}

void QDFryDonut::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    _twFry.Update(dt);
}

// Clears the flag that bars dragging.
void QDFryDonut::ReadyToFry() {
    Disabled = false;
    PlayParticleHere(particleReadyId);
}

void QDFryDonut::MoveToFry(Engine::Vec2 pos, std::function<void()> onDone) {
    Move(pos, true, kSlideDuration,
         [this, onDone = std::move(onDone)]() mutable { Fry(std::move(onDone)); });
}

void QDFryDonut::Fry(std::function<void()> onDone) {
    Yamble::Food::PlaySfx(_sfx.Get(), sfxFryId);
    PlayParticleHere(particleFryId);
    if (Engine::Image* fried = imgFinal.Get()) {
        // Alpha goes to 0 before the object is switched on, or the fried picture could show at its
        // old alpha before the blend begins.
        ImageExtensions::SetAlpha(*fried, 0);
        fried->Object().SetActive(true);
    }
    auto fried = [this, onDone = std::move(onDone)] {
        // onDone runs before IsFried changes, so listeners of IsFried come after the caller's own
        // reaction.
        if (onDone) onDone();
        IsFried.Next(true);
    };
    // Runs without a fried picture too, so the end is still reported.
    _twFry.Start(std::move(fried), Yamble::Tween::Timing(fryDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { Blend(t); });
}

// The raw picture fades as the fried one appears: t = 0.25 gives alphas of 0.75 and 0.25.
void QDFryDonut::Blend(float t) {
    if (Engine::Image* raw = _img.Get()) ImageExtensions::SetAlpha(*raw, 1 - t);
    if (Engine::Image* fried = imgFinal.Get()) ImageExtensions::SetAlpha(*fried, t);
}

void QDFryDonut::MoveToTray(Engine::Vec2 pos, std::function<void()> onDone) {
    // Sound and particle wait for the arrival, so the particle appears at the tray and not where
    // the glide began.
    Move(pos, true, kSlideDuration, [this, onDone = std::move(onDone)] {
        Yamble::Food::PlaySfx(_sfx.Get(), sfxDoneId);
        PlayParticleHere(particleDoneId);
        if (onDone) onDone();
    });
}

void QDFryDonut::PlayParticleHere(const std::string& id) {
    Yamble::Food::PlayParticle(_particlePool.Get(), id, Rect().Position());
}

}  // namespace Quendle::Food

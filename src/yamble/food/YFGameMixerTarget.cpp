/*
 * Turns drag reports of the whisk into a series of cross-fades between neighbouring pictures.
 * InitGameElement loads the pictures and hides both images, and Begin shows them once the
 * ingredients are in. Stir then advances the fade and the picture index. Reaching the last picture
 * only sets _isDone; the sound, the particle and OnDone wait in EndStir until the whisk is let go.
 */
#include "yamble/food/YFGameMixerTarget.h"

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameMixer.h"
#include "yamble/utils/Assert.h"

namespace Yamble::Food {

void YFGameMixerTarget::InitGameElement(YFGameController& gc) {
    _gc.Reset(&gc);
    LoadTransitions(gc.SelectedFood());
    gc.OnIngredDone.Add(*this, [this] { Begin(); });
    gc.OnDragging.Add(*this, [this](YFGameDraggableItem& d) { Stir(d); });
    gc.OnEndDrag.Add(*this, [this](YFGameDraggableItem& d) { EndStir(d); });
    if (Engine::Image* main = imgMain.Get()) main->Object().SetActive(false);
    if (Engine::Image* next = imgTransition.Get()) next->Object().SetActive(false);
}

void YFGameMixerTarget::LoadTransitions(const std::string& foodId) {
    const std::string stem = resourceFolder + "/" + Core::StringExt::Standardize(foodId);
    std::vector<std::string> paths;
    // Pictures are numbered from 1: a count of 3 loads the stem followed by 1, 2 and 3.
    for (int i = 1; i <= count; ++i) paths.push_back(stem + std::to_string(i));
    Engine::Resources& resources = Engine::CurrentRun().resources;
    resources.DecodeAll(paths);  // in parallel: the scene's first frame waits for them
    for (const std::string& path : paths) {
        Engine::SpritePtr sprite = resources.LoadSprite(path);
        Core::Assert::Null(sprite, "cannot find sprite with name = " + path);
        _sprTransitions.push_back(std::move(sprite));  // a missing one leaves an empty slot
    }
}

void YFGameMixerTarget::Begin() {
    _isActive = true;
    SetImages(true, 0, 0);
    PrepareImages();
}

void YFGameMixerTarget::PrepareImages() {
    // A fade needs a picture and its successor. Adding to the index, rather than subtracting from
    // the unsigned size, keeps an empty list from wrapping around.
    if (std::size_t(_curIdx) + 1 >= _sprTransitions.size()) return;
    if (Engine::Image* main = imgMain.Get()) main->sprite = _sprTransitions[std::size_t(_curIdx)];
    if (Engine::Image* next = imgTransition.Get())
        next->sprite = _sprTransitions[std::size_t(_curIdx) + 1];
}

void YFGameMixerTarget::Stir(YFGameDraggableItem& d) {
    auto* whisk = dynamic_cast<YFGameMixer*>(&d);
    // Other pieces raise the same drag event, and the whisk may be dragged before Begin or after
    // the last fade, so both are filtered out.
    if (!whisk || !_isActive) return;
    SetMaterial(matMixing);
    if (const Engine::Image* blade = whisk->imgBlade.Get())
        PlayParticle(_gc ? _gc->ParticlePool.Get() : nullptr, particleMixId,
                     blade->Rect().Position());
    // Half the frame delta is added per drag report: a delta of 0.02 adds 0.01. At a counter of
    // 0.25 the main image has alpha 0.75 and the next one 0.25.
    _durCounter += _lastDt * 0.5f;
    SetImages(true, 1 - _durCounter, _durCounter);
    if (_durCounter <= 1) return;
    ++_curIdx;
    _durCounter = 0;
    // With three pictures the first fade moves the index to 1, and 1 < 2 prepares pictures 1 and
    // 2. The second moves it to 2 and ends the mixing, so three pictures take two fades.
    if (_curIdx < int(_sprTransitions.size()) - 1) {
        if (Engine::SceneObject* group = ingredGroup.Get()) group->SetActive(false);
        PrepareImages();
        // The main image now holds the picture that was just faded in, so swapping the alphas back
        // to 1 and 0 shows no jump.
        SetImages(true, 1, 0);
    } else {
        // The last picture stays fully shown in the transition image.
        _isDone = true;
        _isActive = false;
    }
}

void YFGameMixerTarget::EndStir(YFGameDraggableItem& d) {
    if (!dynamic_cast<YFGameMixer*>(&d)) return;
    // Cleared before the done test, so a release in the middle of a fade also ends the mixing
    // look.
    SetMaterial("");
    if (!_isDone || _doneRaised) return;
    _doneRaised = true;  // later releases of the whisk do not finish the bowl again
    PlaySfx(_gc ? _gc->Sfx.Get() : nullptr, sfxDoneId);
    if (const Engine::SceneObject* at = rectParticle.Get())
        PlayParticle(_gc ? _gc->ParticlePool.Get() : nullptr, particleDoneId, at->rect.Position());
    OnDone.Invoke();
}

void YFGameMixerTarget::SetImages(bool active, float mainAlpha, float transitionAlpha) {
    if (Engine::Image* main = imgMain.Get()) {
        main->Object().SetActive(active);
        main->color.a = mainAlpha;
    }
    if (Engine::Image* next = imgTransition.Get()) {
        next->Object().SetActive(active);
        next->color.a = transitionAlpha;
    }
}

void YFGameMixerTarget::SetMaterial(const std::string& material) {
    if (Engine::Image* main = imgMain.Get()) main->material = material;
    if (Engine::Image* next = imgTransition.Get()) next->material = material;
}

}  // namespace Yamble::Food

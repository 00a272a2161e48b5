/*
 * Shows a splash at the tapped spot, fades and shrinks it, and sets off particles named by the
 * tapped kind's tag. There is a single image, so a new tap moves it and starts the fade afresh.
 * Hide puts it away at setup and at the end of play, and is also handed to the tween.
 */
#include "quendle/cubbina/CBSplatSplash.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/arcade/YArcShootObjectModel.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/twodee/YParticlePool.h"

namespace Quendle::Cubbina {

using Yamble::ArcadeShooting::TappedObjectEv;
using Yamble::Core::ImageExtensions;

void CBSplatSplash::InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) {
    if (gc.SceneStarter)
        _particlePool.Reset(gc.SceneStarter->GetController<Yamble::TwoDee::YParticlePool>());
    _img.Reset(GetComponent<Engine::Image>());
    if (Engine::Image* img = _img.Get()) ImageExtensions::SetMaxSize(*img, kMaxSize);
    Hide();
    gc.OnObjectTapped.Add(*this, [this](const TappedObjectEv& ev) { Splash(ev); });
    // Play stops where it is at the end: a splash in progress would stay half faded.
    gc.OnEndGame.Add(*this, [this] {
        _tweener.Stop();
        Hide();
    });
}

void CBSplatSplash::Splash(const TappedObjectEv& tapped) {
    Engine::Image* img = _img.Get();
    // Without an image the particles are skipped too.
    if (!img) return;
    img->Rect().SetPosition(tapped.Pos);
    img->Object().SetActive(true);
    _tweener
        .Start([this] { Hide(); },
               Yamble::Tween::Timing(kFadeDuration, Yamble::Tween::Easing::InOutQuad), 1.0f, 0.0f,
               true)
        .OnLerp.Add([this](float v) { FadeStep(v); });
    // Applied at once, so the image starts opaque and at its largest instead of with the alpha and
    // scale left by the last fade.
    FadeStep(1);
    // A tap without a model still gets the splash, but there is no tag to choose particles by.
    if (Yamble::TwoDee::YParticlePool* pool = _particlePool.Get(); pool && tapped.Model)
        pool->Activate(tapped.Model->tag, {tapped.Pos.x, tapped.Pos.y, 0});
}

void CBSplatSplash::FadeStep(float v) {
    Engine::Image* img = _img.Get();
    if (!img) return;
    v = std::clamp(v, 0.0f, 1.0f);
    ImageExtensions::SetAlpha(*img, v);
    // The scale falls with the alpha from 1 + kGrowth to 1; if kGrowth were 0.2, v = 0.5 would
    // give 1.1.
    ImageExtensions::SetScale(*img, 1 + kGrowth * v);
}

void CBSplatSplash::Hide() {
    if (Engine::Image* img = _img.Get()) img->Object().SetActive(false);
}

}  // namespace Quendle::Cubbina

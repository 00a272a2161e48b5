#pragma once
// The busy overlay for long operations: a canvas whose icons light up one after another in a
// wave that repeats while it is shown. Hidden at start; nothing in the game shows it yet.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "yamble/core/ISystem.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Dunkora {

class QDLoader : public Engine::Component, public Yamble::Core::ISystem {
  public:
    static constexpr float kWaveDuration = 0.5f;  // seconds per pass
    static constexpr float kWaveDelay = 0.1f;     // before each pass
    static constexpr float kIconLag = 0.1f;       // of the wave, from one icon to the next

    Engine::Ref<Engine::Canvas> loadingCanvas;
    std::vector<Engine::Ref<Engine::Image>> icons;  // in wave order

    void InitSystem() override { Show(false); }
    void StartSystem(Yamble::Core::NoxEngine&) override {}
    // The wave runs on while hidden; the next Show(true) starts a new one.
    void UpdateSystem(float dt) override { _lerper.Update(dt); }
    void Show(bool flag);

    template <class F>
    static void Describe(F& f) {
        f.Field("loadingCanvas", &QDLoader::loadingCanvas);
        f.Field("icons", &QDLoader::icons);
    }

  private:
    void Light(float cur);

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _lerper;
    Engine::Color _fromCol{245 / 255.0f, 246 / 255.0f, 250 / 255.0f, 1};  // #f5f6fa
    Engine::Color _toCol = _fromCol;
};

}  // namespace Quendle::Dunkora

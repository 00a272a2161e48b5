#pragma once
// The scene loader: every scene change is a batch of tasks handed to Load. The loader's own
// object is a full-screen overlay; it fades in, only then takes the tasks, and fades out once
// they have all run. It lives on the engine's object, so the overlay outlives the scenes it
// hides. YCoreExt::LoadScene announces the coming scene as it hands the batch over, so the
// scene's pictures decode on workers during the fade-in.
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "yamble/tasks/YTaskQueue.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Dunkora {

class QDSceneLoader : public Yamble::Tasks::YTaskQueue {
  public:
    static constexpr float kFadeDuration = 0.5f;  // seconds, each way

    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void InitSystem() override;
    void UpdateSystem(float dt) override;
    // Shows the overlay and holds the tasks back until it is fully in. A second Load during
    // the fade-in restarts it and replaces the held-back tasks; an empty batch is ignored.
    void Load(std::vector<Task> tasks) override;
    // Fades from `from` to `to`, replacing a running fade; `callback` runs at its end.
    void InitLerp(float from, float to, std::function<void()> callback);
    void Hide();

    bool IsFading() const { return _lerp.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("canvasGroup", &QDSceneLoader::canvasGroup);
    }

  private:
    void SetAlpha(float cur);

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _lerp;
    std::vector<Task> _debts;
};

}  // namespace Quendle::Dunkora

#pragma once
// The rate-us prompt: every seventh scene change (the first scene counts) it asks the player
// to rate the app. "Love" opens the store's rating page, through the parental gate; "love" and
// "hate" both end the prompt for the run, "close" only hides it until the next seventh change.
// Never on Android; and off when the settings give no rating page for the platform.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "yamble/core/ISystem.h"
#include "yamble/core/YObservable.h"
#include "yamble/ui/touch/CTapHandler.h"
#include "yamble/utils/PlatformBasedString.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle {

class QDRateUs : public Engine::Component, public Yamble::Core::ISystem {
  public:
    Engine::Ref<Engine::Canvas> rootCanvas;
    Yamble::Core::PlatformBasedString urls;  // the app's rating page per store platform
    std::string sfxTap = "tap";
    int showCounter = 7;  // scene changes between prompts
    std::vector<Engine::Ref<Engine::SceneObject>> closeTriggers;
    std::vector<Engine::Ref<Engine::SceneObject>> loveTriggers;
    std::vector<Engine::Ref<Engine::SceneObject>> hateTriggers;

    // True stops the prompt for the rest of the run (it is not saved).
    Yamble::Core::YObservable<bool> StopRateUs{false};

    // Hides the prompt: the engine brings every system's object to life active.
    void InitSystem() override;
    void StartSystem(Yamble::Core::NoxEngine& engine) override;
    void UpdateSystem(float) override {}

    void IncrementCounter();
    void Show(bool flag);
    void StopShowing();
    void Love();
    void Hate() { StopShowing(); }
    void CreateTriggers(const std::vector<Engine::Ref<Engine::SceneObject>>& sceneObjects,
                        std::function<void()> handler);

    int ShowCount() const { return _showCounter; }
    bool IsShowing() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("rootCanvas", &QDRateUs::rootCanvas);
        f.Field("urls", &QDRateUs::urls);
        f.Field("sfxTap", &QDRateUs::sfxTap);
        f.Field("showCounter", &QDRateUs::showCounter);
        f.Field("closeTriggers", &QDRateUs::closeTriggers);
        f.Field("loveTriggers", &QDRateUs::loveTriggers);
        f.Field("hateTriggers", &QDRateUs::hateTriggers);
    }

  private:
    static bool OnAndroid();

    int _showCounter = 0;
    bool _hasPage = false;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    std::vector<std::unique_ptr<Yamble::UI::CTapHandler>> _triggers;
};

}  // namespace Quendle

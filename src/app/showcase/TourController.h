#pragma once
// The live-layer tour's scene controller: it owns the screen manager and drives it, turns the
// switch button into a common button that pulses, plays its sound through the audio system and
// moves on to the next screen, and hands the draggable pieces their set-up and their pick-up and
// drop sounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "yamble/audio/SoundId.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/ISceneController.h"
#include "yamble/ui/button/CommonButton.h"
#include "yamble/ui/screens/YScreenManager.h"
#include "yamble/ui/touch/YDraggable.h"

namespace App::Showcase {

class TourController : public Engine::Component, public Yamble::Core::ISceneController {
  public:
    Engine::Ref<Yamble::UI::YScreenManager> screenManager;
    std::vector<std::string> screenIds;  // the order the switch button walks, round and round
    Engine::Ref<Engine::SceneObject> switchButton;
    std::string tapSound = "tap";
    std::vector<Engine::Ref<Yamble::UI::YDraggable>> draggables;
    std::string pickupSound = "pickup";
    std::string dropSound = "pop";
    float heldScale = 1.1f;  // a held piece grows a little, so the child sees it is picked up
    Engine::Ref<Engine::Text> pageLabel;  // shows "n / count" of the screen coming in; optional

    void InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // The index in screenIds of the screen shown last; -1 before the first show.
    int CurrentScreen() const { return _current; }
    // Asks the manager for the screen after the current one; false when it refuses.
    bool ShowNextScreen();

    template <class F>
    static void Describe(F& f) {
        f.Field("screenManager", &TourController::screenManager);
        f.Field("screenIds", &TourController::screenIds);
        f.Field("switchButton", &TourController::switchButton);
        f.Field("tapSound", &TourController::tapSound, Yamble::Audio::SoundId);
        f.Field("draggables", &TourController::draggables);
        f.Field("pickupSound", &TourController::pickupSound, Yamble::Audio::SoundId);
        f.Field("dropSound", &TourController::dropSound, Yamble::Audio::SoundId);
        f.Field("heldScale", &TourController::heldScale);
        f.Field("pageLabel", &TourController::pageLabel);
    }

  private:
    void FindSfx(Yamble::Core::ISceneStarter& sceneStarter);
    void InitScreens(Yamble::Core::ISceneStarter& sceneStarter);
    void InitButton();
    void InitDraggables();
    void OnScreenShow(const Yamble::UI::YScreenManager::ShowEv& ev);
    void PlaySound(const std::string& id);
    void Report(const std::string& problem) const;

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;  // lives with the engine, outlasts the scene
    std::unique_ptr<Yamble::UI::CommonButton> _button;
    int _current = -1;
};

}  // namespace App::Showcase

#pragma once
// The menu scene's controller: it drives the menu's screens, says "tap to play" two seconds
// after each arrival, lets the music be switched off and on, and leaves for the flavour
// choice, the splat game or the store page of the maker's other apps.
//
// The engine binds no designer-set click to a method, so the controller names the buttons
// that call ToSelect, ToMiniGame and MoreGames, and gives each press feedback.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "quendle/common/QDBtnToggle.h"
#include "yamble/chrono/ObservableTimer.h"
#include "yamble/core/ISceneController.h"
#include "yamble/tasks/YTaskQueue.h"
#include "yamble/ui/button/CommonButton.h"
#include "yamble/ui/screens/YScreenManager.h"
#include "yamble/utils/PlatformBasedString.h"

namespace Yamble::Audio {
class YSfxManager;
class YBgmManager;
}  // namespace Yamble::Audio

namespace Quendle::Dunkora {

class DKMenuController : public Engine::Component, public Yamble::Core::ISceneController {
  public:
    static constexpr float kPromptDelay = 2;  // seconds from arrival to "tap to play"

    Engine::Ref<Engine::Camera> renderCamera;
    Engine::Ref<Yamble::UI::YScreenManager> screenManager;
    Yamble::Core::PlatformBasedString moreGamesUrl;
    Engine::Ref<QDBtnToggle> btnMusic;
    Engine::Ref<Engine::SceneObject> btnPlay;
    Engine::Ref<Engine::SceneObject> btnMiniGame;
    Engine::Ref<Engine::SceneObject> btnMoreGames;

    void InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    void ToSelect();
    void ToMiniGame();
    void MoreGames();

    template <class F>
    static void Describe(F& f) {
        f.Field("renderCamera", &DKMenuController::renderCamera);
        f.Field("screenManager", &DKMenuController::screenManager);
        f.Field("moreGamesUrl", &DKMenuController::moreGamesUrl);
        f.Field("btnMusic", &DKMenuController::btnMusic);
        f.Field("btnPlay", &DKMenuController::btnPlay);
        f.Field("btnMiniGame", &DKMenuController::btnMiniGame);
        f.Field("btnMoreGames", &DKMenuController::btnMoreGames);
    }

  private:
    void FindSystems(Yamble::Core::ISceneStarter& sceneStarter);
    void InitMusicButton();
    void InitButtons();
    void AddButton(const Engine::Ref<Engine::SceneObject>& object, const char* field,
                   void (DKMenuController::*onTap)());
    void PlaySfx(std::string_view id);
    void LoadScene(std::string_view name);
    void Report(const std::string& problem) const;

    Engine::Ref<Yamble::Tasks::YTaskQueue> _sceneLoader;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Engine::Ref<Yamble::Audio::YBgmManager> _bgm;
    std::optional<Yamble::Chrono::ObservableTimer> _timer;
    std::vector<std::unique_ptr<Yamble::UI::CommonButton>> _buttons;
};

}  // namespace Quendle::Dunkora

#pragma once
// The splat game's scene controller: the arcade tap game, and its end screen with a random
// logo, a random praise line and a burst of confetti, from which the player plays again or
// goes back to the menu. Leaving saves the best score first; so do the end of play and the
// app closing while the game is open, so a best score is never lost to a closed app.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/tasks/YTaskQueue.h"
#include "yamble/ui/button/CommonButton.h"
#include "yamble/ui/screens/YScreenManager.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::TwoDee {
class YParticlePool;
}

namespace Quendle::Cubbina {

class CBSplatGame : public Yamble::ArcadeShooting::YArcShootGameController {
  public:
    static constexpr std::string_view ScreenEnd = "end";
    static constexpr std::string_view ParticleEnd = "end";

    Engine::Ref<Yamble::UI::YScreenManager> screenManager;
    Engine::Ref<Engine::Image> imgEndLogo;
    std::vector<Engine::SpritePtr> endLogoSprites;
    // The end screen's buttons: Back and Restart.
    Engine::Ref<Engine::SceneObject> btnBack;
    Engine::Ref<Engine::SceneObject> btnRestart;

    void InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;
    void OnDestroy() override;

    void Back();
    void Restart();
    // Saves the best score, plays "tap", and has the scene loader load `sceneName`.
    void LoadScene(const std::string& sceneName);
    void PlayTapSfx();

    template <class F>
    static void Describe(F& f) {
        YArcShootGameController::Describe(f);
        f.Field("screenManager", &CBSplatGame::screenManager);
        f.Field("imgEndLogo", &CBSplatGame::imgEndLogo);
        f.Field("endLogoSprites", &CBSplatGame::endLogoSprites);
        f.Field("btnBack", &CBSplatGame::btnBack);
        f.Field("btnRestart", &CBSplatGame::btnRestart);
    }

  private:
    void EndGame();
    void SaveProgress();
    void BindButton(std::optional<Yamble::UI::CommonButton>& button,
                    const Engine::Ref<Engine::SceneObject>& object, void (CBSplatGame::*onTap)());

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Engine::Ref<Yamble::Tasks::YTaskQueue> _sceneLoader;
    Engine::Ref<Yamble::TwoDee::YParticlePool> _particlePool;
    std::optional<Yamble::UI::CommonButton> _back;
    std::optional<Yamble::UI::CommonButton> _restart;
};

}  // namespace Quendle::Cubbina

#pragma once
// The flavour choice: says "pick a flavor", and a tapped flavour card becomes the game's
// chosen flavour and opens the game; the back button returns to the menu.
//
// The engine binds no designer-set click to a method, so the controller names its back
// button and gives it press feedback; that feedback is all its update runs.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/core/ISceneController.h"
#include "yamble/tasks/YTaskQueue.h"
#include "yamble/ui/button/CommonButton.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Quendle::Food {
class QDSystem;
}

namespace Quendle::Dunkora {

class DKSelectFlavorItem;

class DKSelectFlavorController : public Engine::Component, public Yamble::Core::ISceneController {
  public:
    Engine::Ref<Engine::SceneObject> rootObject;  // the flavour cards lie below it
    Engine::Ref<Engine::SceneObject> btnBack;

    void InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Keeps the card's flavour id as it is, known to the game or not, and opens the game.
    void OnSelectFlavor(const DKSelectFlavorItem& item);
    void ToGame();
    void ToMenu();

    template <class F>
    static void Describe(F& f) {
        f.Field("rootObject", &DKSelectFlavorController::rootObject);
        f.Field("btnBack", &DKSelectFlavorController::btnBack);
    }

  private:
    void FindSystems(Yamble::Core::ISceneStarter& sceneStarter);
    void InitItems();
    void PlaySfx(std::string_view id);
    void LoadScene(std::string_view name);
    void Report(const std::string& problem) const;

    Engine::Ref<Food::QDSystem> _system;
    Engine::Ref<Yamble::Tasks::YTaskQueue> _sceneLoader;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    std::unique_ptr<Yamble::UI::CommonButton> _back;
};

}  // namespace Quendle::Dunkora

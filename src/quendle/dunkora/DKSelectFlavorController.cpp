/*
 * Runs the flavour choice from set-up to leaving the scene. Set-up finds the systems before it
 * plays the prompt, then hands the controller to each card below rootObject. A clicked card calls
 * OnSelectFlavor, which stores the card's id in the game system and goes on to ToGame; the back
 * button calls ToMenu. Both exits play the tap sound and end in LoadScene.
 */
#include "quendle/dunkora/DKSelectFlavorController.h"

#include <string>

#include "engine/app/Runtime.h"
#include "quendle/dunkora/DKSelectFlavorItem.h"
#include "quendle/food/Constants.h"
#include "quendle/food/QDSystem.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/tasks/YCoreExt.h"

namespace Quendle::Dunkora {

namespace Constants = Food::Constants;

void DKSelectFlavorController::InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) {
    FindSystems(sceneStarter);
    InitItems();
    PlaySfx(Constants::VOSelectFlavor);
    // _back stays null without a btnBack, which is why the update checks it first.
    if (Engine::SceneObject* back = btnBack.Get())
        _back = std::make_unique<Yamble::UI::CommonButton>(*back, [this] { ToMenu(); });
    else
        Report("no btnBack: there is no way back to the menu");
}

void DKSelectFlavorController::UpdateSceneController(float dt) {
    if (_back) _back->Update(dt);
}

// The id is written before ToGame asks for the scene, so the choice is in place when the load is
// requested. Without a game system the error is logged and the game opens anyway.
void DKSelectFlavorController::OnSelectFlavor(const DKSelectFlavorItem& item) {
    if (Food::QDSystem* system = _system.Get())
        system->SelectedFood = item.id;
    else
        Report("no game system: the flavour " + item.id + " cannot reach the game");
    ToGame();
}

void DKSelectFlavorController::ToGame() {
    PlaySfx(Constants::SfxTap);
    LoadScene(Constants::SceneGame);
}

void DKSelectFlavorController::ToMenu() {
    PlaySfx(Constants::SfxTap);
    LoadScene(Constants::SceneMainMenu);
}

void DKSelectFlavorController::FindSystems(Yamble::Core::ISceneStarter& sceneStarter) {
    Yamble::Core::NoxEngine* engine = sceneStarter.Engine();
    _system.Reset(engine ? engine->GetSystem<Food::QDSystem>() : nullptr);
    _sceneLoader.Reset(engine ? engine->GetSystem<Yamble::Tasks::YTaskQueue>() : nullptr);
    auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
    _sfx.Reset(audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr);
}

void DKSelectFlavorController::InitItems() {
    Engine::SceneObject* root = rootObject.Get();
    if (!root) {
        Report("no rootObject: there are no flavours to pick");
        return;
    }
    // A card left out here keeps a null controller, and its clicks do nothing. Each card also
    // takes its resting scale in this call, so it must not be pressed at that moment, or the
    // squashed size would become its base.
    for (DKSelectFlavorItem* item : root->GetComponentsInChildren<DKSelectFlavorItem>())
        item->InitFlavorItem(*this);
}

void DKSelectFlavorController::PlaySfx(std::string_view id) {
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get()) sfx->PlaySound(id);
}

void DKSelectFlavorController::LoadScene(std::string_view name) {
    Yamble::Tasks::YTaskQueue* loader = _sceneLoader.Get();
    if (!loader) {
        Report("no scene loader: cannot leave for " + std::string(name));
        return;
    }
    Yamble::Core::YCoreExt::LoadScene(*loader, std::string(name));
}

void DKSelectFlavorController::Report(const std::string& problem) const {
    Engine::CurrentRun().log.Error(DebugName() + ": " + problem);
}

}  // namespace Quendle::Dunkora

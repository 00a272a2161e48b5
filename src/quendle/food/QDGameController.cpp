/*
 * Loads the previous scene on request through the task queue that InitSceneController fetches from
 * the engine, so that call has to come first.
 */
#include "quendle/food/QDGameController.h"

#include "engine/app/Runtime.h"
#include "quendle/food/Constants.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/tasks/YCoreExt.h"

namespace Quendle::Food {

void QDGameController::InitSceneController(Yamble::Core::ISceneStarter& starter) {
    YFGameController::InitSceneController(starter);
    if (Yamble::Core::NoxEngine* engine = GameEngine())
        _sceneLoader.Reset(engine->GetSystem<Yamble::Tasks::YTaskQueue>());
}

void QDGameController::ToPrevScene() {
    // Comes before the loader check, so the voice line is asked for even when the scene then
    // cannot be loaded.
    if (Yamble::Audio::YSfxManager* sfx = Sfx.Get()) sfx->PlaySound(Constants::VOMakeMore);
    Yamble::Tasks::YTaskQueue* loader = _sceneLoader.Get();
    if (!loader) {
        Engine::CurrentRun().log.Error("game controller " + Object().Path() +
                                       ": no scene loader to leave the game with");
        return;
    }
    Yamble::Core::YCoreExt::LoadScene(*loader, prevSceneId);
}

}  // namespace Quendle::Food

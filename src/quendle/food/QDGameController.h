#pragma once
// The donut game's scene controller: the food-game controller's page flow, plus the way out
// of the game ("make more"), which a control of the last page calls.
#include <string>

#include "engine/scene/Ref.h"
#include "yamble/food/YFGameController.h"
#include "yamble/tasks/YTaskQueue.h"

namespace Quendle::Food {

class QDGameController : public Yamble::Food::YFGameController {
  public:
    std::string prevSceneId;  // the scene ToPrevScene loads

    void InitSceneController(Yamble::Core::ISceneStarter& starter) override;
    // Plays "vo_make_more" and loads prevSceneId through the scene loader.
    void ToPrevScene();

    template <class F>
    static void Describe(F& f) {
        YFGameController::Describe(f);
        f.Field("prevSceneId", &QDGameController::prevSceneId);
    }

  private:
    Engine::Ref<Yamble::Tasks::YTaskQueue> _sceneLoader;
};

}  // namespace Quendle::Food

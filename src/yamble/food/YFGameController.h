#pragma once
// Runs a food-making game scene as a sequence of pages: sets up and updates every game piece
// below the root, shows the pages in turn, and relays drags between pieces.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "yamble/core/ISceneController.h"
#include "yamble/food/IGameElement.h"
#include "yamble/food/YFGameIngredModel.h"
#include "yamble/food/YFSystem.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::TwoDee {
class YParticlePool;
}

namespace Yamble::Food {

class YFGamePageBase;
class YFGameDraggableItem;

class YFGameController : public ::Engine::Component, public Core::ISceneController {
  public:
    ::Engine::Event<const std::string&> OnChangePage;
    ::Engine::Event<> OnStartGame;
    ::Engine::Event<> OnEndGame;
    ::Engine::Event<> OnIngredDone;
    ::Engine::Event<YFGameDraggableItem&> OnBeginDrag;
    ::Engine::Event<YFGameDraggableItem&> OnDragging;
    ::Engine::Event<YFGameDraggableItem&> OnEndDrag;

    // The starter owns and drives this controller, so it outlives every use of it.
    Core::ISceneStarter* SceneStarter = nullptr;
    ::Engine::Ref<YFSystem> System;
    ::Engine::Ref<TwoDee::YParticlePool> ParticlePool;
    ::Engine::Ref<Audio::YSfxManager> Sfx;

    ::Engine::Ref<::Engine::Camera> renderCamera;
    ::Engine::Ref<::Engine::SceneObject> rootObject;
    ::Engine::AssetPtr<YFGameIngredModel> ingredModel;  // none: no foods
    std::string defaultFoodId;

    Core::NoxEngine* GameEngine() const { return SceneStarter ? SceneStarter->Engine() : nullptr; }
    // The chosen food, or defaultFoodId when none was chosen.
    std::string SelectedFood() const;
    // The model of the selected food; the first model when none matches; null without any.
    const FoodModel* CurFoodModel() const;
    int CurPageIndex() const { return _curPage; }
    int PageCount() const { return int(_pages.size()); }
    YFGamePageBase* CurPage() const;
    YFGamePageBase* Page(int idx) const;  // null outside the pages

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    void NextPage();
    void ToPage(int idx);

    template <class F>
    static void Describe(F& f) {
        f.Field("renderCamera", &YFGameController::renderCamera);
        f.Field("rootObject", &YFGameController::rootObject);
        f.Field("ingredModel", &YFGameController::ingredModel);
        f.Field("defaultFoodId", &YFGameController::defaultFoodId);
    }

  private:
    void FetchServices(Core::ISceneStarter& sceneStarter);
    void ShowCurPage();
    void HideCurPage();

    std::vector<Engine::InterfaceRef<IGameElement>> _gameElements;
    std::vector<::Engine::Ref<YFGamePageBase>> _pages;
    int _curPage = 0;
};

}  // namespace Yamble::Food

#pragma once
// Offers the chosen food's ingredients one at a time: slides the matching piece in, and once
// it reports its ingredient in, slides it out, fills the progress bar by one step and offers
// the next. An ingredient that nothing in the game could take in (no free piece below the
// steps, no other piece with its id and no waiting target with its id under the game's
// root) is logged and counted as done, so a typo in the food model never stops the game.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneCheck.h"
#include "yamble/food/IGameElement.h"
#include "yamble/food/IIngredMixer.h"
#include "yamble/food/YFGameIngredModel.h"
#include "yamble/food/YFGameProgressBar.h"

namespace Yamble::Food {

class YFGameIngredSteps : public Engine::Component, public IGameElement {
  public:
    Engine::Event<> OnDone;
    Engine::Event<const std::string&> OnShowIngred;
    Engine::Ref<YFGameProgressBar> progressBar;
    Engine::Vec2 hideOffset;

    void InitGameElement(YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void Next(bool isInit);

    // The checker's view: every ingredient of every food has pieces and targets enough.
    static void CheckScene(const YFGameIngredSteps& steps, Engine::SceneCheck& check);

    int CurIngredIndex() const { return _curIngredIdx; }
    IIngredMixer* CurMixer() const { return _curMixer.Get(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("progressBar", &YFGameIngredSteps::progressBar);
        f.Field("hideOffset", &YFGameIngredSteps::hideOffset);
    }

  private:
    void StartGame(YFGameController& gc);
    void HandleMixDone();
    void HandleFillDone();
    bool Offer(const std::string& ingred);
    bool TakenInElsewhere(const std::string& ingred) const;
    bool IsOwnMixer(const IIngredMixer* mixer) const;
    int IngredCount() const { return _curFood ? int(_curFood->ingreds.size()) : 0; }

    std::optional<FoodModel> _curFood;
    std::vector<Engine::InterfaceRef<IIngredMixer>> _mixers;
    Engine::InterfaceRef<IIngredMixer> _curMixer;
    Engine::Ref<Engine::SceneObject> _gameRoot;
    int _curIngredIdx = 0;
};

}  // namespace Yamble::Food

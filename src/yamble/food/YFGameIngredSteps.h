#pragma once
// Offers the chosen food's ingredients one at a time: slides the matching piece in, and once
// it reports its ingredient in, slides it out, fills the progress bar by one step and offers
// the next.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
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
    int IngredCount() const { return _curFood ? int(_curFood->ingreds.size()) : 0; }

    std::optional<FoodModel> _curFood;
    std::vector<Engine::InterfaceRef<IIngredMixer>> _mixers;
    Engine::InterfaceRef<IIngredMixer> _curMixer;
    int _curIngredIdx = 0;
};

}  // namespace Yamble::Food

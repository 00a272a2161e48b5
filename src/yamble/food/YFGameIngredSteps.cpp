#include "yamble/food/YFGameIngredSteps.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/YFGameController.h"
#include "yamble/utils/Print.h"

namespace Yamble::Food {

void YFGameIngredSteps::InitGameElement(YFGameController& gc) {
    gc.OnStartGame.Add(*this, [this, &gc] { StartGame(gc); });
}

void YFGameIngredSteps::StartGame(YFGameController& gc) {
    for (IIngredMixer* m : Object().GetComponentsInChildren<IIngredMixer>(true)) {
        _mixers.emplace_back(m);
        m->InitMixer(*this);
        m->IsMixDone.Subscribe(*this, [this](bool) { HandleMixDone(); });
    }
    if (const FoodModel* food = gc.CurFoodModel()) _curFood = *food;
    if (YFGameProgressBar* bar = progressBar.Get())
        bar->InitProgressBar(gc, 0);
    else
        Engine::CurrentRun().log.Error("ingredient steps " + Object().Path() +
                                       ": progressBar is missing");
    Next(true);
}

void YFGameIngredSteps::UpdateGameElement(float dt) {
    if (YFGameProgressBar* bar = progressBar.Get()) bar->UpdateProgressBar(dt);
}

void YFGameIngredSteps::Next(bool isInit) {
    const int n = IngredCount();
    if (_curIngredIdx < n) {
        const std::string& ingred = _curFood->ingreds[std::size_t(_curIngredIdx)].id;
        _curMixer = {};
        for (const Engine::InterfaceRef<IIngredMixer>& ref : _mixers) {
            IIngredMixer* m = ref.Get();
            if (m && !m->IsMixDone.Value &&
                Core::StringExt::CompareStandard(m->MixerId(), ingred)) {
                _curMixer = ref;
                break;
            }
        }
        if (IIngredMixer* m = _curMixer.Get()) m->OnShowMixer();
        OnShowIngred.Invoke(ingred);
    }
    if (isInit || n == 0) return;
    if (YFGameProgressBar* bar = progressBar.Get())
        bar->Add(1.0f / float(n), [this] { HandleFillDone(); });
    else
        HandleFillDone();  // without a bar there is nothing to wait for
}

void YFGameIngredSteps::HandleFillDone() {
    if (_curIngredIdx != IngredCount()) return;
    Core::Print::Log("yellow", "INGRED STEPS DONE");
    OnDone.Invoke();
    if (YFGameProgressBar* bar = progressBar.Get()) bar->Object().SetActive(false);
}

void YFGameIngredSteps::HandleMixDone() {
    if (IIngredMixer* m = _curMixer.Get()) m->OnHideMixer(hideOffset);
    ++_curIngredIdx;
    Next(false);
}

}  // namespace Yamble::Food

/*
 * Walks the chosen food's ingredient list by one index, _curIngredIdx, which moves past an
 * ingredient when it is in or when nothing can take it. StartGame collects the pieces and calls
 * Next, which uses Offer to find a piece for the current ingredient. A piece that reports
 * IsMixDone leads through HandleMixDone back to Next. The end is announced from HandleFillDone, so
 * OnDone waits for the progress bar when there is one.
 */
#include "yamble/food/YFGameIngredSteps.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/food/YFGameIngredTargetBase.h"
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
    // The mixers and the food must both be in place before Next runs: Offer searches _mixers, and
    // IngredCount is 0 while no food is set.
    if (const FoodModel* food = gc.CurFoodModel()) _curFood = *food;
    _gameRoot = gc.rootObject;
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
    int steps = isInit ? 0 : 1;  // the ingredient just in
    // Skipped ingredients fill the bar together with the one just in. With four ingredients, one
    // just in and the next one skipped, steps is 2 and the bar gains 2/4 = 0.5. On the first call
    // with an offer at once, steps is 0 and the bar is left alone.
    while (_curIngredIdx < n && !Offer(_curFood->ingreds[std::size_t(_curIngredIdx)].id)) {
        ++_curIngredIdx;
        ++steps;
    }
    if (steps == 0) return;
    if (YFGameProgressBar* bar = progressBar.Get())
        bar->Add(float(steps) / float(n), [this] { HandleFillDone(); });
    else
        HandleFillDone();  // without a bar there is nothing to wait for
}

// False when nothing could ever take the ingredient in: it counts as done.
bool YFGameIngredSteps::Offer(const std::string& ingred) {
    _curMixer = {};
    for (const Engine::InterfaceRef<IIngredMixer>& ref : _mixers) {
        IIngredMixer* m = ref.Get();
        // Finished pieces are passed over, so a food that names the same ingredient twice needs
        // two pieces with that id.
        if (m && !m->IsMixDone.Value && Core::StringExt::CompareStandard(m->MixerId(), ingred)) {
            _curMixer = ref;
            break;
        }
    }
    if (IIngredMixer* m = _curMixer.Get())
        m->OnShowMixer();
    else if (!TakenInElsewhere(ingred)) {
        Engine::CurrentRun().log.Error("ingredient steps " + Object().Path() + ": no piece for '" +
                                       ingred + "' and nothing that takes it in; skipped");
        return false;
    }
    OnShowIngred.Invoke(ingred);
    return true;
}

// A page may offer an ingredient its own way: a piece with its id that is not one of these
// steps' mixers, or a target with its id still waiting, keeps the step waiting.
bool YFGameIngredSteps::TakenInElsewhere(const std::string& ingred) const {
    const Engine::SceneObject* root = _gameRoot ? _gameRoot.Get() : &Object();
    const auto matches = [&](const std::string& id) {
        return Core::StringExt::CompareStandard(id, ingred);
    };
    // The visitor returns false to stop at the first match, so a walk that was cut short means
    // something was found. Offer has already searched the steps' own unfinished mixers, which is
    // why they do not count here.
    return !root->Walk(true, [&](const Engine::SceneObject& obj) {
        for (const auto& c : obj.Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* d = dynamic_cast<const YFGameDraggableItem*>(c.get()))
                if (matches(d->id) && !IsOwnMixer(dynamic_cast<const IIngredMixer*>(d)))
                    return false;
            if (auto* t = dynamic_cast<const YFGameIngredTargetBase*>(c.get()))
                if (matches(t->id) && !t->IsDone()) return false;
        }
        return true;
    });
}

bool YFGameIngredSteps::IsOwnMixer(const IIngredMixer* mixer) const {
    // The null test also keeps a reference whose piece is gone, which yields null, from matching a
    // component that is no mixer.
    return mixer && std::any_of(_mixers.begin(), _mixers.end(),
                                [&](const auto& ref) { return ref.Get() == mixer; });
}

void YFGameIngredSteps::HandleFillDone() {
    // Runs after each fill, so fills in the middle of the list end here. Only an index that has
    // reached the count finishes the steps.
    if (_curIngredIdx != IngredCount()) return;
    Core::Print::Log("yellow", "INGRED STEPS DONE");
    OnDone.Invoke();
    if (YFGameProgressBar* bar = progressBar.Get()) bar->Object().SetActive(false);
}

void YFGameIngredSteps::HandleMixDone() {
    // Must come before Next, because Offer replaces _curMixer.
    if (IIngredMixer* m = _curMixer.Get()) m->OnHideMixer(hideOffset);
    ++_curIngredIdx;
    Next(false);
}

}  // namespace Yamble::Food

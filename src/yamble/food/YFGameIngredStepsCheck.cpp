// The checker's cross-reference of the food model against the game's pieces and targets: an
// ingredient that no piece offers, or that no target takes, would leave the game waiting.
#include <algorithm>
#include <string>
#include <vector>

#include "yamble/extensions/StringExt.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameIngredTargetBase.h"

namespace Yamble::Food {

namespace {

using Core::StringExt;

// The game whose root holds the steps; none when no game does (the steps never run then).
const YFGameController* GameOf(const YFGameIngredSteps& steps, Engine::SceneCheck& check) {
    // Climbs from the steps' own object through its parents, and the first game whose root is met
    // wins. A game without a root object is passed over.
    for (const YFGameController* gc : check.FindAll<YFGameController>()) {
        const Engine::SceneObject* root = gc->rootObject.Get();
        for (const Engine::SceneObject* o = &steps.Object(); root && o; o = o->Parent())
            if (o == root) return gc;
    }
    return nullptr;
}

// The id callback lets one count serve types that keep their id differently: MixerId() for mixers,
// the id field for draggable items and targets.
template <class T, class Id>
int CountWithId(const std::vector<T*>& all, const std::string& ingred, Id id) {
    return int(std::count_if(all.begin(), all.end(), [&](const T* t) {
        return StringExt::CompareStandard(id(*t), ingred);
    }));
}

// Each id once, in the order the food first names it, with how often it names it.
std::vector<std::pair<std::string, int>> Uses(const FoodModel& food) {
    // A food listing egg, milk, egg gives (egg, 2), (milk, 1). Ids that CompareStandard matches
    // share one entry under the first spelling. A vector with a linear search keeps the food's
    // order, which a sorted map would lose.
    std::vector<std::pair<std::string, int>> uses;
    for (const IngredModel& ingred : food.ingreds) {
        auto it = std::find_if(uses.begin(), uses.end(), [&](const auto& use) {
            return StringExt::CompareStandard(use.first, ingred.id);
        });
        if (it == uses.end())
            uses.emplace_back(ingred.id, 1);
        else
            ++it->second;
    }
    return uses;
}

}  // namespace

void YFGameIngredSteps::CheckScene(const YFGameIngredSteps& steps, Engine::SceneCheck& check) {
    const YFGameController* gc = GameOf(steps, check);
    // A game returned by GameOf has a root object, so past this line the root can be dereferenced
    // without another test.
    if (!gc || !gc->ingredModel) return;
    const Engine::SceneObject& root = *gc->rootObject.Get();
    const std::vector<IIngredMixer*> mixers =
        steps.Object().GetComponentsInChildren<IIngredMixer>(true);
    std::vector<YFGameDraggableItem*> others =
        root.GetComponentsInChildren<YFGameDraggableItem>(true);
    // Leaves only the pieces that are not mixers below the steps. Both sides are compared as
    // IIngredMixer pointers, since the interface part of an object can lie at another address than
    // its draggable part. A draggable item that is no mixer casts to null and stays in the list.
    std::erase_if(others, [&](YFGameDraggableItem* d) {
        return std::find(mixers.begin(), mixers.end(), dynamic_cast<IIngredMixer*>(d)) !=
               mixers.end();
    });
    const auto targets = root.GetComponentsInChildren<YFGameIngredTargetBase>(true);
    const std::string under = " under " + root.Path();
    for (const FoodModel& food : gc->ingredModel->foods) {
        for (const auto& [ingred, used] : Uses(food)) {
            const std::string at = "food '" + food.id + "', ingredient '" + ingred + "': ";
            const int offered = CountWithId(mixers, ingred, [](auto& m) { return m.MixerId(); });
            const bool elsewhere = CountWithId(others, ingred, [](auto& d) { return d.id; }) > 0;
            const int taken = CountWithId(targets, ingred, [](auto& t) { return t.id; });
            const std::string times = "used " + std::to_string(used) + " times, ";
            // Each use consumes one piece, because the steps do not offer a finished one again: an
            // ingredient used twice with one piece below the steps is a problem. A single piece
            // elsewhere lifts this demand, as its page may offer the ingredient in its own way.
            if (offered == 0 && !elsewhere)
                check.Problem(at + "no piece with that id below the steps or" + under);
            else if (offered < used && !elsewhere)
                check.Problem(at + times +
                              "pieces for it below the steps: " + std::to_string(offered));
            // Targets are counted the same way but without that exception: two uses need two
            // targets.
            if (taken == 0)
                check.Problem(at + "no target with that id" + under);
            else if (taken < used)
                check.Problem(at + times + "targets for it" + under + ": " + std::to_string(taken));
        }
    }
}

}  // namespace Yamble::Food

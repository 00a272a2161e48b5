/*
 * Checks, lists and applies the donut flavour ids. The chosen id reaches the game through a
 * scene-load subscription that fires once, so SelectOnFirstScene has to be called before the first
 * scene loads.
 */
#include "quendle/food/Flavors.h"

#include <algorithm>
#include <memory>

#include "engine/app/Runtime.h"
#include "quendle/food/QDSystem.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle::Food::Flavors {

bool IsKnown(std::string_view id) {
    return std::find(Ids.begin(), Ids.end(), id) != Ids.end();
}

std::string Listed() {
    std::string out;
    for (std::string_view id : Ids) {
        if (!out.empty()) out += ", ";
        out += id;
    }
    return out;
}

void SelectOnFirstScene(Engine::Runtime& rt, std::string id) {
    // Shared because the handler needs its own subscription id, which is known only after Add
    // returns; both sides read the same slot.
    auto subscription = std::make_shared<Engine::SubscriptionId>();
    *subscription =
        rt.scenes.OnSceneLoaded.Add([&rt, id = std::move(id), subscription](Engine::Scene& scene) {
            // Unsubscribes before anything can fail, so a first scene without a game system is
            // logged and not retried on later ones.
            rt.scenes.OnSceneLoaded.Remove(*subscription);
            Yamble::Core::NoxEngine* engine = Yamble::Core::NoxEngine::Instance();
            QDSystem* system = engine ? engine->GetSystem<QDSystem>() : nullptr;
            if (!system) {
                rt.log.Error("--flavor " + id + ": the scene " + scene.Name() +
                             " has no game system to carry it");
                return;
            }
            system->SelectedFood = id;
        });
}

}  // namespace Quendle::Food::Flavors

#pragma once
// A run of the shipped engine object against a loopback promotion server: the settings file
// of the build with its "promo" block changed, one scene naming the engine template, and
// frames until the promotion system has finished (or a bound of real time has passed).
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "HeadlessRun.h"
#include "engine/platform/FileText.h"
#include "quendle/promo/QDPromoSystem.h"
#include "yamble/core/NoxEngine.h"

namespace Testing {

class PromoRun {
  public:
    struct Announced {
        std::string id;
        std::vector<Yamble::Promo::PromoLinkModel> links;
    };

    PromoRun(const std::string& dataDir, const nlohmann::json& promo)
        : rt(HeadlessSettings(dataDir)) {
        rt.log.SetEcho(false);
        nlohmann::json settings =
            nlohmann::json::parse(Engine::ReadWholeFile("content/settings.json").value_or("{}"));
        settings["promo"].update(promo);
        rt.buildSettings.SetText(settings.dump());
        rt.scenes.LoadSceneFromText(
            "Menu", R"({ "format": 1, "objects": [{ "template": "objects/Engine" }] })");
        rt.Frame(rt.settings.fixedDelta);
        if (auto* system = System())
            system->OnGroupDownloaded.Add([this](Yamble::Promo::PromoGroupModel& group) {
                announced.push_back({group.id, group.Links()});
            });
    }

    static Quendle::Promo::QDPromoSystem* System() {
        auto* engine = Yamble::Core::NoxEngine::Instance();
        return engine ? engine->GetSystem<Quendle::Promo::QDPromoSystem>(false) : nullptr;
    }

    // Frames, as the game runs them, until the system is done; false after `seconds`.
    bool RunUntilDone(double seconds = 10) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (System() && !System()->Done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            if (!rt.Frame(rt.settings.fixedDelta)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return System() != nullptr;
    }

    Engine::Runtime rt;
    std::vector<Announced> announced;
};

}  // namespace Testing

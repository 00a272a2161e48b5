#pragma once
// The command line of the game.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Settings.h"

namespace App {

struct Options {
    Engine::Settings settings;
    std::string scene;       // empty: the first scene of the build (DUNKORA_FIRST_SCENE)
    int frames = -1;         // -1: until the window closes (headless: until the script ends)
    float dt = 0;            // 0: real time (window) or the fixed delta (headless)
    std::string screenshot;  // at the end
    int screenshotEvery = 0;
    std::string screenshotDir;
    std::string script;
    std::string flavor;    // empty: the flavour selection chooses
    std::string promoUrl;  // the promotion server, over the settings file's
    // --setting KEY=VALUE, in order: each over the settings file's value for the run. VALUE is
    // read as JSON when it is JSON (3, true, {"a":1}), as text otherwise.
    std::vector<std::pair<std::string, nlohmann::json>> settingOverrides;
    bool checkScenes = false;
    bool help = false;
};

// Fills `out` or returns the message that explains what is wrong.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& out);
const char* Usage();

}  // namespace App

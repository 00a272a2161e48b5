// A scene file through the checker (`--check-scenes`), which runs without a run of the app:
// every problem is a line of text, never a crash.
#include "FuzzSupport.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneChecker.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Fuzz::Prepare();
    static Engine::Log log;
    static Engine::Resources resources = [] {
        log.SetEcho(false);
        return Engine::Resources(Fuzz::ContentDir(), log, 0);
    }();
    for (const std::string& problem :
         Engine::CheckSceneText("scenes/Fuzz.scene.json", Fuzz::Text(data, size), &resources))
        FUZZ_CHECK(!problem.empty());
    log.Clear();
    return 0;
}

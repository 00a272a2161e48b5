#pragma once
// A headless run of the engine for tests: offscreen target, null audio, fixed frame delta,
// a fresh data folder, the repository's content.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/app/Runtime.h"

namespace Testing {

inline Engine::Settings HeadlessSettings(const std::string& dataDir) {
    Engine::Settings s;
    s.headless = true;
    s.contentDir = "content";
    s.dataDir = dataDir;
    return s;
}

class HeadlessRun {
  public:
    HeadlessRun() : HeadlessRun(FreshDataDir()) {}
    explicit HeadlessRun(const std::string& dataDir)
        : dataDir(dataDir), rt(HeadlessSettings(dataDir)) {
        rt.log.SetEcho(false);
    }
    ~HeadlessRun() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // Runs n frames of the fixed delta.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    bool Load(const std::string& name, const std::string& json) {
        return rt.scenes.LoadSceneFromText(name, json);
    }

    static std::string FreshDataDir() {
        static int counter = 0;
        auto dir = std::filesystem::temp_directory_path() /
                   ("dunkora-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(dir);
        return dir.string();
    }

    std::string dataDir;
    Engine::Runtime rt;
};

}  // namespace Testing

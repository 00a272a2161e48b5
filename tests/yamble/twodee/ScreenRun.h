#pragma once
// A headless run on a screen of a chosen size, for layout pieces that depend on its shape.
#include <filesystem>
#include <string>

#include "HeadlessRun.h"

namespace Testing {

class ScreenRun {
  public:
    ScreenRun(int width, int height)
        : dataDir(HeadlessRun::FreshDataDir()), rt(Sized(dataDir, width, height)) {
        rt.log.SetEcho(false);
    }
    ~ScreenRun() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    bool Load(const std::string& json) { return rt.scenes.LoadSceneFromText("Layout", json); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    Engine::SceneObject& Find(const std::string& path) { return *rt.scenes.Active().Find(path); }

    std::string dataDir;
    Engine::Runtime rt;

  private:
    static Engine::Settings Sized(const std::string& dir, int width, int height) {
        Engine::Settings s = HeadlessSettings(dir);
        s.windowWidth = width;
        s.windowHeight = height;
        return s;
    }
};

}  // namespace Testing

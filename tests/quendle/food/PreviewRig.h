#pragma once
// A page's preview scene (scenes/<Page>Preview.scene.json, the page laid out with the real
// sprites as the game scene takes it over) on a headless run at one screen size, played
// through real pointer input. The canvas is drawn one to one, so a world position is a screen
// point. With DUNKORA_PREVIEW_SHOTS naming a folder, each Shot puts a picture of its stage
// there, <Page>_<label>_<W>x<H>_<stage>.png, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFSystem.h"

namespace PreviewTesting {

using Engine::Vec2;
using Kind = Engine::PointerInput::Kind;

struct Size {
    int w, h;
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
inline void PrintTo(const Size& s, std::ostream* os) {
    *os << s.Name();
}
// The screen shapes the game must fit: the reference, 4:3 and 19.5:9.
inline constexpr Size kSizes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};

inline std::string SceneFile(const std::string& page) {
    return "tests/quendle/food/scenes/" + page + "Preview.scene.json";
}

// What the scene checker finds wrong with a page's preview scene.
inline std::vector<std::string> SceneProblems(const std::string& page) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources("content", log);
    const std::string file = SceneFile(page);
    return Engine::CheckSceneText(file, FoodTesting::ReadText(file), &resources);
}

class PreviewRig {
  public:
    // `food`: the flavour chosen before the first frame; empty: the scene's own. `label`
    // names the pictures; empty: the food.
    PreviewRig(const std::string& page, Size size, const std::string& food,
               const std::string& label = "")
        : size(size),
          rt(Settings(size, dataDir)),
          _name(page + "_" + (label.empty() ? food : label) + "_" + size.Name()) {
        rt.log.SetEcho(false);
        if (const char* dir = std::getenv("DUNKORA_PREVIEW_SHOTS")) ShotsInto(dir);
        loaded =
            rt.scenes.LoadSceneFromText(page + "Preview", FoodTesting::ReadText(SceneFile(page)));
        if (!loaded) return;
        if (Engine::SceneObject* game = rt.scenes.Active().Find("Game"))
            gc = game->GetComponent<Yamble::Food::YFGameController>();
        if (food.empty()) return;
        auto* engine = Yamble::Core::NoxEngine::Instance();
        auto* system = engine ? engine->GetSystem<Yamble::Food::YFSystem>() : nullptr;
        if (system) system->SelectedFood = food;
        loaded = system != nullptr;
    }
    ~PreviewRig() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    PreviewRig(const PreviewRig&) = delete;
    PreviewRig& operator=(const PreviewRig&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    // The nearest whole number of frames to a length.
    int FramesIn(float seconds) const { return int(seconds / rt.settings.fixedDelta + 0.5f); }
    void Seconds(float s) { Frames(FramesIn(s)); }
    // Frames until `done`, for `seconds` at the most; whether it came.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int i = FramesIn(seconds); i > 0 && !done(); --i) Frames(1);
        return done();
    }

    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : rt.scenes.Active().CreateRoot("missing");
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        if (!c) ADD_FAILURE() << "no component on " << path;
        return *c;
    }
    Vec2 At(const std::string& path) { return Find(path).rect.Position(); }
    std::string Sprite(const std::string& path) { return FoodTesting::SpritePath(Find(path)); }
    std::string Banner() { return Get<Engine::Text>("Canvas/Banner/Text").text; }

    void Send(Kind kind, Vec2 at) {
        rt.Inject({kind, -1, at});
        Frames(1);
    }
    void Tap(Vec2 at) {
        Send(Kind::Down, at);
        Send(Kind::Up, at);
    }
    // Press at `from`, move there in `steps` equal moves, release.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Send(Kind::Down, from);
        for (int i = 1; i <= steps; ++i)
            Send(Kind::Move, from + (to - from) * (float(i) / float(steps)));
        Send(Kind::Up, to);
    }

    // From now on each Shot puts its picture into `folder`.
    void ShotsInto(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        _shots = (folder / (_name + "_")).string();
    }
    bool Shooting() const { return !_shots.empty(); }
    void Shot(const std::string& stage) {
        if (!Shooting()) return;
        EXPECT_TRUE(rt.SaveScreenshot(_shots + stage + ".png"));
    }
    // Whether the run logged no error; the first one when it did.
    testing::AssertionResult NoErrors() const {
        if (rt.log.Errors().empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << rt.log.Errors().front();
    }

    const Size size;
    const std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt;
    bool loaded = false;
    Yamble::Food::YFGameController* gc = nullptr;  // the scene's, when it has one

  private:
    static Engine::Settings Settings(Size size, const std::string& dataDir) {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.windowWidth = size.w;
        s.windowHeight = size.h;
        return s;
    }

    std::string _name;   // the pictures' case
    std::string _shots;  // file name prefix; empty: no pictures
};

}  // namespace PreviewTesting

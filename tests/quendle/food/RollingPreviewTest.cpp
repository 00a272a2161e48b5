// The rolling page's preview scene (scenes/RollingPreview.scene.json, the page laid out with
// the real sprites) played through at the screen shapes the game must fit: roll the dough,
// cut the three shapes, and the page asks for the next one. With DUNKORA_PREVIEW_DIR set, a
// picture of each stage goes there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneChecker.h"
#include "quendle/food/QDDonutCutter.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameController.h"

namespace {

using Engine::Vec2;
using Kind = Engine::PointerInput::Kind;

const std::string kFile = "tests/quendle/food/scenes/RollingPreview.scene.json";
const std::string kPage = "Canvas/Pages/Rolling/";

class Preview {
  public:
    Preview(const std::string& food, int width, int height)
        : _dataDir(Testing::HeadlessRun::FreshDataDir()),
          _rt(Settings(width, height)),
          _name(food + "_" + std::to_string(width) + "x" + std::to_string(height)) {
        _rt.log.SetEcho(false);
        std::string text = FoodTesting::ReadText(kFile);
        const std::string flavour = R"("defaultFoodId": "vanilla")";
        text.replace(text.find(flavour), flavour.size(), R"("defaultFoodId": ")" + food + "\"");
        loaded = _rt.scenes.LoadSceneFromText("RollingPreview", text);
    }
    ~Preview() {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) _rt.Frame(_rt.settings.fixedDelta);
    }
    int FramesIn(float seconds) const { return int(seconds / _rt.settings.fixedDelta + 1e-3f); }
    Engine::SceneObject& Find(const std::string& path) { return *_rt.scenes.Active().Find(path); }
    // The canvas is drawn one to one, so a world position is a screen point.
    Vec2 At(const std::string& piece) { return Find(kPage + piece).rect.Position(); }
    void Send(Kind kind, Vec2 at) {
        _rt.Inject({kind, -1, at});
        Frames(1);
    }
    void Shot(const std::string& stage) {
        const char* dir = std::getenv("DUNKORA_PREVIEW_DIR");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(
            _rt.SaveScreenshot(std::string(dir) + "/rolling_" + _name + "_" + stage + ".png"));
    }
    int Errors() const { return int(_rt.log.Errors().size()); }

    bool loaded = false;

  private:
    Engine::Settings Settings(int width, int height) const {
        Engine::Settings s = Testing::HeadlessSettings(_dataDir);
        s.windowWidth = width;
        s.windowHeight = height;
        return s;
    }

    std::string _dataDir;
    Engine::Runtime _rt;
    std::string _name;
};

TEST(RollingPreview, TheSceneIsClean) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources("content", log);
    EXPECT_EQ(Engine::CheckSceneText(kFile, FoodTesting::ReadText(kFile), &resources),
              std::vector<std::string>{});
}

TEST(RollingPreview, PlaysToTheNextPageAtEveryScreenShape) {
    struct Case {
        const char* food;
        int width, height;
    };
    const Case cases[] = {{"vanilla", 1136, 640},
                          {"chocolate", 1136, 640},
                          {"matcha", 1136, 640},
                          {"vanilla", 1024, 768},
                          {"strawberry", 2340, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.food) + " " + std::to_string(c.width));
        Preview p(c.food, c.width, c.height);
        ASSERT_TRUE(p.loaded);
        p.Frames(2);
        auto& gc = *p.Find("Game").GetComponent<Yamble::Food::YFGameController>();
        int asked = 0;
        gc.OnEndGame.Add([&] { ++asked; });  // the only page asks for the next one
        p.Frames(p.FramesIn(0.6f));
        p.Shot("1_hint");

        // Roll: the pin to and fro over the dough, a little over three seconds of it.
        const Vec2 pin = p.At("Pin");
        const Vec2 over = p.At("Dough") + Vec2{0, -40};
        p.Send(Kind::Down, pin);
        for (int i = 0; i < p.FramesIn(3.2f); ++i) {
            if (i == p.FramesIn(1.6f)) p.Shot("2_rolling");
            p.Send(Kind::Move, over + Vec2{i % 2 ? 120.0f : -120.0f, 0});
        }
        p.Send(Kind::Up, over);
        p.Frames(p.FramesIn(1.3f));
        p.Shot("3_pin_leaving");
        p.Frames(p.FramesIn(1.0f));
        p.Shot("4_cutter_in");

        // Cut: press (the marker spins on the next spot), release, and watch the copy jump.
        const Vec2 cutter = p.At("Cutter");
        for (int k = 0; k < 3; ++k) {
            p.Send(Kind::Down, cutter);
            p.Frames(p.FramesIn(0.3f));
            if (k == 1) p.Shot("5_marker");
            p.Send(Kind::Up, cutter);
            p.Frames(p.FramesIn(1.2f));
            if (k == 1) p.Shot("6_spinning");
            p.Frames(p.FramesIn(0.5f));
            if (k == 1) p.Shot("7_jumping");
            p.Frames(p.FramesIn(0.5f));
        }
        p.Shot("8_all_cut");
        EXPECT_TRUE(
            p.Find(kPage + "Cutter").GetComponent<Quendle::Food::QDDonutCutter>()->IsDone.Value);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(p.Errors(), 0);
    }
}

}  // namespace

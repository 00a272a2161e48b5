// The decorating page's preview scene (scenes/DecorPreview.scene.json, the page laid out with
// the real sprites) played at the screen shapes the game must fit: the plate slides in, a
// glaze, sprinkles, candies, fruits and a face go on the donut, a candy dropped off the
// screen comes back, and the donut is bitten and made whole again. With DUNKORA_PREVIEW_DIR
// set, a picture of each stage goes there to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"
#include "quendle/food/QDFinalDonut.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFSystem.h"

namespace {

using Engine::Vec2;
using Kind = Engine::PointerInput::Kind;

const std::string kFile = "tests/quendle/food/scenes/DecorPreview.scene.json";
const std::string kPage = "Canvas/Pages/Decor/";
const std::string kDonut = kPage + "DonutArea/Plate/Donut/";
const std::string kEntries = kPage + "DecorGroup/Chooser/Panel/Content";

class Preview {
  public:
    Preview(const std::string& food, int width, int height)
        : _dataDir(Testing::HeadlessRun::FreshDataDir()),
          _rt(Settings(width, height)),
          _name(food + "_" + std::to_string(width) + "x" + std::to_string(height)) {
        _rt.log.SetEcho(false);
        loaded = _rt.scenes.LoadSceneFromText("DecorPreview", FoodTesting::ReadText(kFile));
        auto* engine = Yamble::Core::NoxEngine::Instance();
        auto* system = engine ? engine->GetSystem<Yamble::Food::YFSystem>() : nullptr;
        if (system) system->SelectedFood = food;
        loaded = loaded && system;
    }
    ~Preview() {
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) _rt.Frame(_rt.settings.fixedDelta);
    }
    void Seconds(float s) { Frames(int(s / _rt.settings.fixedDelta + 0.5f)); }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = _rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : _rt.scenes.Active().CreateRoot("missing");
    }
    // The canvas is drawn one to one, so a world position is a screen point.
    Vec2 At(const std::string& path) { return Find(path).rect.Position(); }
    std::string Sprite(const std::string& path) {
        const auto* img = Find(path).GetComponent<Engine::Image>();
        return img && img->sprite ? img->sprite->path : "none";
    }
    void Send(Kind kind, Vec2 at) {
        _rt.Inject({kind, -1, at});
        Frames(1);
    }
    void Tap(Vec2 at) {
        Send(Kind::Down, at);
        Send(Kind::Up, at);
    }
    // Opens a category and picks its entry `idx`; the chooser has faded out afterwards.
    void Pick(const std::string& category, int idx, const std::string& stage = "") {
        Tap(At(kPage + "DecorGroup/Categories/" + category));
        Seconds(0.35f);
        if (!stage.empty()) Shot(stage);
        Tap(Find(kEntries).Child(std::size_t(idx))->rect.Position());
        Seconds(0.4f);
    }
    void Shot(const std::string& stage) {
        const char* dir = std::getenv("DUNKORA_PREVIEW_DIR");
        if (!dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(
            _rt.SaveScreenshot(std::string(dir) + "/decor_" + _name + "_" + stage + ".png"));
    }
    Vec2 Screen() const { return _rt.ScreenSize(); }
    const std::vector<std::string>& Errors() const { return _rt.log.Errors(); }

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

TEST(DecorPreview, TheSceneIsClean) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources("content", log);
    EXPECT_EQ(Engine::CheckSceneText(kFile, FoodTesting::ReadText(kFile), &resources),
              std::vector<std::string>{});
}

struct Case {
    const char* food;
    int width, height;
    int glaze, sprinkles, eyes, mouth;  // the entries picked: a look that suits the flavour
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.food << " " << c.width << "x" << c.height;
}

class DecorPreviewPlay : public testing::TestWithParam<Case> {};

TEST_P(DecorPreviewPlay, DecoratesBitesAndMakesTheDonutWholeAgain) {
    const Case& c = GetParam();
    Preview p(c.food, c.width, c.height);
    ASSERT_TRUE(p.loaded);
    p.Frames(2);
    p.Seconds(0.5f);
    p.Shot("1_plate_coming");
    p.Seconds(0.8f);
    EXPECT_EQ(p.Sprite(kDonut), std::string("sprites/game/decor/donut/") + c.food);
    EXPECT_EQ(p.At(kPage + "DonutArea/Plate"), p.At(kPage + "DonutArea"));
    p.Shot("2_plate_landed");

    const auto item = [](int idx) { return "_" + std::to_string(idx + 1); };
    p.Pick("Glaze", c.glaze, "3_glazes");
    EXPECT_EQ(p.Sprite(kDonut + "Glaze"), "sprites/game/decor/glaze/" + item(c.glaze));
    p.Pick("Sprinkles", c.sprinkles, "4_sprinkles");
    EXPECT_EQ(p.Sprite(kDonut + "Sprinkles"), "sprites/game/decor/sprinkles/" + item(c.sprinkles));
    p.Pick("Candies", 1, "5_candies");
    p.Pick("Candies", 4);
    p.Pick("Fruits", 2, "6_fruits");
    p.Pick("Fruits", 4);
    p.Pick("Unieyes", c.eyes, "7_eyes");
    p.Pick("Unimouth", c.mouth, "8_mouths");
    EXPECT_EQ(p.Sprite(kDonut + "Eyes"), "uni_eyes/" + item(c.eyes));
    EXPECT_EQ(p.Sprite(kDonut + "Mouth"), "uni_mouth/" + item(c.mouth));
    EXPECT_EQ(p.Find(kDonut + "Decor").ChildCount(), 4u);
    p.Seconds(0.6f);
    p.Shot("9_decorated");

    // A candy dragged to the screen's corner and let go there glides back onto the donut.
    const Vec2 candy = p.At(kDonut + "Decor/Decor");
    const Vec2 corner{4, 4};
    p.Send(Kind::Down, candy);
    for (int i = 1; i <= 10; ++i) p.Send(Kind::Move, candy + (corner - candy) * (float(i) / 10));
    p.Send(Kind::Up, corner);
    p.Seconds(0.4f);
    const auto& area = p.Find(kDonut + "Decor").rect;
    const Vec2 back = area.WorldToLocal(p.At(kDonut + "Decor/Decor"));
    EXPECT_LE(back.Length(), area.GetRect().width / 2 + 0.5f);
    EXPECT_GT(back.Length(), area.GetRect().width / 2 - 0.5f);  // at the nearest point

    p.Tap(p.At(kPage + "Eat"));
    p.Seconds(0.4f);
    // Bite mode takes every decorating control off the screen, whatever its shape.
    for (const auto* img :
         p.Find(kPage + "DecorGroup").GetComponentsInChildren<Engine::Image>(true)) {
        Vec2 corners[4];
        img->Rect().GetWorldCorners(corners);
        EXPECT_LT(std::max(corners[1].y, corners[2].y), 0) << img->Object().Path();
    }
    // Three bites into the rim, the way a child eats a donut.
    const Vec2 donut = p.At(kDonut);
    const float rim = p.Find(kDonut).rect.LossyScale().x * 160;
    for (const Vec2 at : {Vec2{0.94f, 0.34f}, Vec2{0.64f, 0.77f}, Vec2{0.98f, -0.17f}}) {
        p.Tap(donut + at * rim);
        p.Seconds(0.3f);
    }
    EXPECT_EQ(p.Find(kDonut + "Bites").ChildCount(), 3u);
    p.Shot("10_bitten");
    p.Seconds(0.6f);
    p.Shot("11_bitten_later");

    p.Tap(p.At(kPage + "Back"));
    p.Seconds(0.5f);
    EXPECT_FALSE(p.Find(kDonut + "Bites").Child(0)->ActiveSelf());
    p.Shot("12_whole_again");
    EXPECT_TRUE(p.Errors().empty()) << p.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, DecorPreviewPlay, testing::ValuesIn([] {
        std::vector<Case> cases;
        for (Case look : {Case{"vanilla", 0, 0, 0, 0, 1, 1}, Case{"chocolate", 0, 0, 2, 2, 4, 2},
                          Case{"strawberry", 0, 0, 1, 3, 5, 5}})
            for (auto [w, h] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
                look.width = w;
                look.height = h;
                cases.push_back(look);
            }
        return cases;
    }()),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.food) + "_" + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

}  // namespace

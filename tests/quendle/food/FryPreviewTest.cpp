// The frying page's preview scene (scenes/FryPreview.scene.json, the page laid out with the
// real sprites as the game scene takes it over) played to its end through real input, for
// vanilla and two other flavours, at the reference shape, at 4:3 and at 19.5:9. With
// DUNKORA_PREVIEW_SHOTS naming a folder, a picture of each stage goes there to be looked at:
// the fryer off, heating, frying, all fried, on the tray.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Text.h"
#include "quendle/food/QDFryDonut.h"
#include "quendle/food/QDFryingPan.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFSystem.h"

namespace {

using Engine::PointerInput;
using Engine::Vec2;

const std::string kFile = "tests/quendle/food/scenes/FryPreview.scene.json";
const std::string kPage = "Canvas/Pages/Fry/";

struct PreviewCase {
    const char* flavour;
    int width;
    int height;
};

std::string CaseName(const testing::TestParamInfo<PreviewCase>& info) {
    const PreviewCase& c = info.param;
    return std::string(c.flavour) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
}

class FryPreviewTest : public testing::TestWithParam<PreviewCase> {
  protected:
    FryPreviewTest() : rt(Settings()) { rt.log.SetEcho(false); }
    ~FryPreviewTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    Engine::Settings Settings() {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.windowWidth = GetParam().width;
        s.windowHeight = GetParam().height;
        return s;
    }

    void SetUp() override {
        ASSERT_TRUE(rt.scenes.LoadSceneFromText("FryPreview", FoodTesting::ReadText(kFile)));
        auto* engine = Yamble::Core::NoxEngine::Instance();
        auto* system = engine ? engine->GetSystem<Yamble::Food::YFSystem>() : nullptr;
        ASSERT_TRUE(system);
        system->SelectedFood = GetParam().flavour;
        Frames(1);
        auto* gc = Find("Game").GetComponent<Yamble::Food::YFGameController>();
        ASSERT_TRUE(gc);
        gc->OnEndGame.Add([this] { ++ends; });  // the preview has no page after this one
        if (const char* dir = std::getenv("DUNKORA_PREVIEW_SHOTS")) {
            std::filesystem::create_directories(dir);
            shots = std::string(dir) + "/fry_" + CaseName({GetParam(), 0}) + "_";
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int i = int(seconds * 60); i > 0 && !done(); --i) Frames(1);
        return done();
    }
    void Send(PointerInput::Kind kind, Vec2 at) {
        rt.Inject({kind, -1, at});
        Frames(1);
    }
    // Press at `from`, a finger's drag of a third of a second, release at `to`.
    void Drag(Vec2 from, Vec2 to) {
        Send(PointerInput::Kind::Down, from);
        for (int i = 1; i <= 20; ++i)
            Send(PointerInput::Kind::Move, from + (to - from) * (float(i) / 20));
        Send(PointerInput::Kind::Up, to);
    }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : rt.scenes.Active().CreateRoot("missing");
    }
    // The canvas is drawn one to one, so a world position is a screen point.
    Vec2 At(const std::string& piece) { return Find(kPage + piece).rect.Position(); }
    std::string Sprite(const std::string& piece) {
        const auto* img = Find(kPage + piece).GetComponent<Engine::Image>();
        return img && img->sprite ? img->sprite->path : "none";
    }
    std::string Banner() { return Find("Canvas/Banner/Text").GetComponent<Engine::Text>()->text; }
    Quendle::Food::QDFryDonut& Donut(int i) {
        return *Find(kPage + "Donuts/Donut" + std::to_string(i + 1))
                    .GetComponent<Quendle::Food::QDFryDonut>();
    }
    void Shot(const std::string& stage) {
        if (shots.empty()) return;
        EXPECT_TRUE(rt.SaveScreenshot(shots + stage + ".png"));
    }

    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt;
    std::string shots;  // file name prefix; empty: no pictures
    int ends = 0;
};

TEST_P(FryPreviewTest, SwitchOnFryTheDonutsAndLiftThemOntoTheRack) {
    const std::string flavour = GetParam().flavour;
    EXPECT_EQ(Sprite("Donuts/Donut1"), "sprites/game/fry/raw/" + flavour);
    EXPECT_EQ(Sprite("Donuts/Donut1/Final"), "sprites/game/fry/final/" + flavour);
    EXPECT_EQ(Find("Canvas/Bg").GetComponent<Engine::Image>()->sprite->path, "sprites/bg/fry");
    Seconds(1.0f);  // the page has faded in
    Shot("1_off");

    // The switch's tap area takes in the lamp the hand points at.
    const Vec2 button = At("Fryer/LampOn");
    EXPECT_LT(Vec2::Distance(Find("Canvas/Tutor/Hand").rect.Position(), button), 1);
    Send(PointerInput::Kind::Down, button);
    Send(PointerInput::Kind::Up, button);
    Seconds(2.0f);
    Shot("2_heating");
    auto& pan = *Find(kPage + "Fryer").GetComponent<Quendle::Food::QDFryingPan>();
    ASSERT_TRUE(WaitFor([&] { return pan.IsHeated.Value; }, 1.5f));
    EXPECT_EQ(Find(kPage + "Fryer/Display/Degree").GetComponent<Engine::Text>()->text, "350");
    Seconds(1.3f);  // the hand shows the way to the oil

    // Each donut is let go short of the oil: it slides into its own place anyway.
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = At("Donuts/Donut" + std::to_string(i + 1));
        Drag(from, from + (At("Fryer/Slot" + std::to_string(i + 1)) - from) * 0.7f);
        Seconds(0.4f);
    }
    Seconds(0.3f);
    Shot("3_frying");
    ASSERT_TRUE(WaitFor([&] { return Banner() == "TAKE OUT THE DONUTS"; }, 4.0f));
    Seconds(0.6f);
    Shot("4_all_fried");

    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Drag(At("Donuts/Donut" + n), At("Rack/Place" + n) + Vec2{-40, 60});
        ASSERT_TRUE(WaitFor([&] { return !Donut(i).IsMoving(); }, 1.0f));
        EXPECT_LT(Vec2::Distance(At("Donuts/Donut" + n), At("Rack/Place" + n)), 0.5f);
    }
    Shot("5_on_tray");
    EXPECT_EQ(ends, 1);
    Seconds(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(rt.log.Errors().empty()) << rt.log.Errors().front();
}

std::vector<PreviewCase> Cases() {
    std::vector<PreviewCase> cases;
    for (const char* flavour : {"vanilla", "chocolate", "matcha"})
        for (auto [w, h] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}})
            cases.push_back({flavour, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fry, FryPreviewTest, testing::ValuesIn(Cases()), CaseName);

TEST(FryPreviewScene, PassesTheSceneCheck) {
    Testing::HeadlessRun run;
    EXPECT_EQ(Engine::CheckSceneText(kFile, FoodTesting::ReadText(kFile), &run.rt.resources),
              std::vector<std::string>{});
}

}  // namespace

// The chilling and panning pages as laid out for the game, with the real sprites, played
// through at the reference shape, 4:3 and 19.5:9 for three flavours. Each run also takes
// pictures of its stages when DUNKORA_PREVIEW_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneChecker.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "quendle/food/QDClock.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFSystem.h"

using Engine::PointerInput;

namespace {

const char* kScenes = "tests/quendle/food/scenes/";

struct PreviewCase {
    const char* scene;
    const char* flavour;
    int width;
    int height;
};

std::string CaseName(const testing::TestParamInfo<PreviewCase>& info) {
    const PreviewCase& c = info.param;
    return std::string(c.scene) + "_" + c.flavour + "_" + std::to_string(c.width) + "x" +
           std::to_string(c.height);
}

class PagePreviewTest : public testing::TestWithParam<PreviewCase> {
  protected:
    PagePreviewTest() : rt(Settings()) { rt.log.SetEcho(false); }
    ~PagePreviewTest() override {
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
        const PreviewCase& c = GetParam();
        const std::string file = std::string(kScenes) + c.scene + "Preview.scene.json";
        text = FoodTesting::ReadText(file);
        ASSERT_FALSE(text.empty()) << file;
        ASSERT_TRUE(rt.scenes.LoadSceneFromText(std::string(c.scene) + "Preview", text));
        auto* engine = Yamble::Core::NoxEngine::Instance();
        auto* system = engine ? engine->GetSystem<Yamble::Food::YFSystem>() : nullptr;
        ASSERT_TRUE(system);
        system->SelectedFood = c.flavour;
        gc = Find("Game").GetComponent<Yamble::Food::YFGameController>();
        ASSERT_TRUE(gc);
        Frames(1);
        gc->OnEndGame.Add([this] { ++ends; });
        if (const char* dir = std::getenv("DUNKORA_PREVIEW_SHOTS"))
            shots = std::string(dir) + "/" + CaseName({c, 0}) + "_";
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    void Send(PointerInput::Kind kind, Engine::Vec2 at) {
        rt.Inject({kind, -1, at});
        Frames(1);
    }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : rt.scenes.Active().CreateRoot("missing");
    }
    Engine::Vec2 At(const std::string& path) { return Find(path).rect.Position(); }
    std::string Sprite(const std::string& path) {
        const auto* img = Find(path).GetComponent<Engine::Image>();
        return img && img->sprite ? img->sprite->path : "none";
    }
    void Shot(const std::string& stage) {
        if (shots.empty()) return;
        EXPECT_TRUE(rt.SaveScreenshot(shots + stage + ".png"));
    }
    // The page asks for what follows it once; the preview has no page after it.
    void ExpectOneEndWithin(float seconds) {
        for (int i = 0; i < int(seconds * 60) && ends == 0; ++i) Frames(1);
        EXPECT_EQ(ends, 1);
        Seconds(1.5f);
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(rt.log.Errors().empty()) << rt.log.Errors().front();
    }

    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt;
    std::string text;
    Yamble::Food::YFGameController* gc = nullptr;
    std::string shots;  // file name prefix; empty: no pictures
    int ends = 0;
};

using ChillPreviewTest = PagePreviewTest;
using PanPreviewTest = PagePreviewTest;

TEST_P(ChillPreviewTest, TheTrayComesInATapClosesTheFridgeAndTheClockSpins) {
    const std::string fridge = "Canvas/Pages/Chill/Fridge";
    EXPECT_EQ(Sprite(fridge + "/Tray/Item"),
              std::string("sprites/game/chill/item/") + GetParam().flavour);
    EXPECT_EQ(Sprite("Canvas/Bg"), "sprites/bg/chill");
    Seconds(0.4f);
    Shot("1_tray_coming");
    Seconds(0.8f);
    EXPECT_TRUE(Find("Canvas/Tutor/Hand").ActiveSelf());
    Shot("2_hand_on_fridge");

    Send(PointerInput::Kind::Down, At(fridge));
    Send(PointerInput::Kind::Up, At(fridge));
    Seconds(0.4f);
    Shot("3_door_closing");
    Seconds(0.4f + 0.9f);
    EXPECT_FLOAT_EQ(Find(fridge + "/DoorClose").GetComponent<Engine::Image>()->color.a, 1);
    Shot("4_clock_spinning");
    ExpectOneEndWithin(1.5f);
    EXPECT_FLOAT_EQ(Find("Canvas/Pages/Chill/Clock/HandShort").rect.localEulerAngles.z, -360);
    Shot("5_chilled");
}

TEST_P(PanPreviewTest, TheHandShowsTheWayAndTheDraggedDoughGlidesOntoThePan) {
    const std::string dough = "Canvas/Pages/Pan/Dough";
    EXPECT_EQ(Sprite(dough), std::string("sprites/game/pan/dough/") + GetParam().flavour);
    EXPECT_EQ(Sprite("Canvas/Bg"), "sprites/bg/pan");
    Seconds(0.5f);
    Shot("1_hint");

    // Dragged half way up and over, let go short of the pan.
    const Engine::Vec2 from = At(dough);
    const Engine::Vec2 to = from + (At("Canvas/Pages/Pan/Pan/Place") - from) * 0.6f +
                            Engine::Vec2{0, 120} * (float(rt.ScreenSize().y) / 640);
    Send(PointerInput::Kind::Down, from);
    for (int i = 1; i <= 20; ++i)
        Send(PointerInput::Kind::Move, from + (to - from) * (float(i) / 20));
    Shot("2_dragging");
    Send(PointerInput::Kind::Up, to);
    Seconds(0.25f);
    Shot("3_gliding");
    Seconds(0.35f);
    EXPECT_EQ(At(dough), At("Canvas/Pages/Pan/Pan/Place"));
    Shot("4_landed");
    ExpectOneEndWithin(1.2f);
}

std::vector<PreviewCase> Cases(const char* scene) {
    std::vector<PreviewCase> cases;
    for (const char* flavour : {"vanilla", "chocolate", "matcha"})
        for (auto [w, h] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}})
            cases.push_back({scene, flavour, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Chill, ChillPreviewTest, testing::ValuesIn(Cases("Chill")), CaseName);
INSTANTIATE_TEST_SUITE_P(Pan, PanPreviewTest, testing::ValuesIn(Cases("Pan")), CaseName);

TEST(PagePreviewScenes, PassTheSceneCheck) {
    Testing::HeadlessRun run;
    for (const char* scene : {"ChillPreview", "PanPreview"}) {
        const std::string file = std::string(kScenes) + scene + ".scene.json";
        EXPECT_EQ(Engine::CheckSceneText(file, FoodTesting::ReadText(file), &run.rt.resources),
                  std::vector<std::string>{});
    }
}

// A page whose tap or drag piece is missing could never end: the checker says so.
TEST(PagePreviewScenes, APageWithoutItsFridgeOrDoughIsAProblem) {
    Testing::HeadlessRun run;
    const std::string pages = R"(
      { "name": "Chill", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageChill" }] },
      { "name": "Pan", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageDoughToPan" }] })";
    const std::string file = "scenes/Game.scene.json";
    EXPECT_EQ(
        Engine::CheckSceneText(file, FoodTesting::GameScene({pages, "", ""}), &run.rt.resources),
        (std::vector<std::string>{
            file + ": Root/Chill: QDPageChill: no fridge: the page could never end",
            file + ": Root/Pan: QDPageDoughToPan: no dough: the page could never end"}));
}

}  // namespace

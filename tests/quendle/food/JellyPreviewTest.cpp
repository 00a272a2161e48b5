// The jelly page as laid out for the game, with the real sprites, played through both
// answers at the reference shape, 4:3 and 19.5:9. Each run also takes pictures of its stages
// when DUNKORA_PREVIEW_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "HeadlessRun.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quendle/food/QDJellyInjector.h"
#include "quendle/food/QDSubPageInjectJelly.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameController.h"

namespace {

using Engine::PointerInput;
using Engine::Vec2;

const char* kPreview = "tests/quendle/food/scenes/JellyPreview.scene.json";
const std::string kPage = "Canvas/Pages/Jelly/";

struct Size {
    int w, h;
};
// The answer, and for yes the jelly chosen (its button's name).
struct Answer {
    const char* name;
    const char* jelly;  // none: no
};
void PrintTo(const Size& s, std::ostream* os) {
    *os << s.w << "x" << s.h;
}
void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

using Case = std::tuple<Size, Answer>;

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto& [size, answer] = info.param;
    return std::string(answer.name) + "_" + std::to_string(size.w) + "x" + std::to_string(size.h);
}

class JellyPreview : public testing::TestWithParam<Case> {
  protected:
    JellyPreview() : rt(Settings()) { rt.log.SetEcho(false); }
    ~JellyPreview() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    Engine::Settings Settings() {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.windowWidth = std::get<0>(GetParam()).w;
        s.windowHeight = std::get<0>(GetParam()).h;
        return s;
    }
    void SetUp() override {
        ASSERT_TRUE(rt.scenes.LoadSceneFromText("Game", FoodTesting::ReadText(kPreview)));
        Frames(1);
        gc = Find("Game").GetComponent<Yamble::Food::YFGameController>();
        ASSERT_TRUE(gc);
        injector = Find(kPage + "Suck/Injector").GetComponent<Quendle::Food::QDJellyInjector>();
        ASSERT_TRUE(injector);
        if (const char* dir = std::getenv("DUNKORA_PREVIEW_SHOTS"))
            shots = std::string(dir) + "/" + CaseName({GetParam(), 0}) + "_";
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
    void Tap(Vec2 at) {
        Send(PointerInput::Kind::Down, at);
        Send(PointerInput::Kind::Up, at);
    }
    Engine::SceneObject& Find(const std::string& path) {
        Engine::SceneObject* o = rt.scenes.Active().Find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o ? *o : rt.scenes.Active().CreateRoot("missing");
    }
    Vec2 At(const std::string& path) { return Find(path).rect.Position(); }
    std::string Sprite(const std::string& path) {
        const auto* img = Find(path).GetComponent<Engine::Image>();
        return img && img->sprite ? img->sprite->path : "none";
    }
    std::string Banner() { return Find("Canvas/Banner/Text").GetComponent<Engine::Text>()->text; }
    void Shot(const std::string& stage) {
        if (shots.empty()) return;
        EXPECT_TRUE(rt.SaveScreenshot(shots + stage + ".png"));
    }

    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt;
    Yamble::Food::YFGameController* gc = nullptr;
    Quendle::Food::QDJellyInjector* injector = nullptr;
    std::string shots;  // file name prefix; empty: no pictures
};

TEST_P(JellyPreview, PlaysTheAnswerToItsEnd) {
    const Answer& answer = std::get<1>(GetParam());
    EXPECT_EQ(Sprite("Canvas/Bg"), "sprites/bg/jelly1");
    Seconds(0.9f);
    EXPECT_EQ(Banner(), "FILL THEM WITH JELLY?");
    Shot("1_question");
    if (!answer.jelly) {
        Tap(At(kPage + "Confirm/No"));
        EXPECT_EQ(gc->CurPageIndex(), 1);
        Seconds(0.3f);
        Shot("2_declined");
        Seconds(0.6f);
        EXPECT_FALSE(Find("Canvas/Pages/Jelly").ActiveSelf());
        Shot("3_next_page");
        EXPECT_TRUE(rt.log.Errors().empty()) << rt.log.Errors().front();
        return;
    }

    Tap(At(kPage + "Confirm/Yes"));
    Seconds(0.25f);
    Shot("2_question_fading");
    Seconds(0.3f);
    EXPECT_EQ(Banner(), "PICK A JELLY");
    Shot("3_panel");

    const std::string kind = answer.jelly;
    std::string button = kind;
    button[0] = char(std::toupper(static_cast<unsigned char>(button[0])));
    Tap(At(kPage + "Panel/" + button));
    EXPECT_EQ(Sprite(kPage + "Suck/Injector/Fill"), "sprites/game/jelly/fill/" + kind);
    EXPECT_EQ(Sprite(kPage + "Suck/Jar/Content"), "sprites/game/jelly/jar_fill/" + kind);
    Seconds(0.45f);
    Shot("4_flying_in");
    Seconds(0.7f);
    EXPECT_TRUE(Find("Canvas/Tutor/Hand").ActiveSelf());
    Shot("5_jar_and_injector_in");

    Tap(At(kPage + "Suck/Injector/Pull"));
    Seconds(0.5f);
    Shot("6_drawing_up");
    Seconds(0.75f);
    EXPECT_EQ(Banner(), "FILL THE DONUTS");
    Shot("7_drawn_up");
    Seconds(1.0f);
    EXPECT_FALSE(injector->Disabled);
    Shot("8_ready_to_inject");

    auto& holes = Find(kPage + "Inject").GetComponent<Quendle::Food::QDSubPageInjectJelly>()->holes;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        SCOPED_TRACE(i);
        // Dragged towards the donut and let go short of the hole.
        const Vec2 from = injector->Rect().Position();
        const Vec2 to = from + (holes[i]->Rect().Position() - from) * 0.6f;
        Send(PointerInput::Kind::Down, from);
        for (int step = 1; step <= 12; ++step)
            Send(PointerInput::Kind::Move, from + (to - from) * (float(step) / 12));
        if (i == 0) {
            Shot("9_dragging");
        }
        Send(PointerInput::Kind::Up, to);
        Seconds(0.3f);
        if (i == 0) {
            Shot("10_injecting");
        }
        ASSERT_TRUE(WaitFor([&] { return holes[i]->Object().ActiveSelf(); }, 1));
        ASSERT_TRUE(holes[i]->sprite);
        EXPECT_EQ(holes[i]->sprite->path, "sprites/game/jelly/drop/" + kind);
        if (i + 1 == holes.size()) {
            Seconds(0.1f);
            Shot("11_all_filled");
        }
        ASSERT_TRUE(WaitFor([&] { return !injector->IsMoving(); }, 1));
    }
    EXPECT_EQ(gc->CurPageIndex(), 1);
    Seconds(0.9f);
    Shot("12_next_page");
    EXPECT_TRUE(rt.log.Errors().empty()) << rt.log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, JellyPreview,
    testing::Combine(testing::Values(Size{1136, 640}, Size{1024, 768}, Size{2340, 1080}),
                     testing::Values(Answer{"No", nullptr}, Answer{"YesStrawberry", "strawberry"},
                                     Answer{"YesCustard", "custard"},
                                     Answer{"YesChocolate", "chocolate"})),
    CaseName);

TEST(JellyPreviewScene, PassesTheSceneCheck) {
    Testing::HeadlessRun run;
    EXPECT_EQ(Engine::CheckSceneText("JellyPreview.scene.json", FoodTesting::ReadText(kPreview),
                                     &run.rt.resources),
              std::vector<std::string>{});
}

}  // namespace

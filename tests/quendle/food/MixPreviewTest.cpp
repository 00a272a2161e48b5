// The mixing page's preview scene, the layout the game scene takes over, played to its end
// through real input for vanilla and two flavours with a flavouring, at the reference shape,
// at 4:3 and at 19.5:9. Screenshots of each stage land next to the test binary, in
// preview/<size>/<flavour>_<stage>.png, to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "HeadlessRun.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Text.h"
#include "quendle/food/QDIngredFlavor.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameMixer.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/food/YFSystem.h"

namespace {

using Engine::PointerInput;
using Engine::Vec2;
using Yamble::Food::YFGameController;

const char* kPreview = "tests/quendle/food/scenes/MixPreview.scene.json";
const std::string kMix = "Canvas/Root/Pages/Mix/";

struct Size {
    int w, h;
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
void PrintTo(const Size& s, std::ostream* os) {
    *os << s.Name();
}

class PreviewRun {
  public:
    PreviewRun(Size size, const std::string& flavour)
        : size(size),
          flavour(flavour),
          data(Testing::HeadlessRun::FreshDataDir()),
          rt(Settings(size, data)) {
        rt.log.SetEcho(false);
        loaded = rt.scenes.LoadSceneFromText("Game", FoodTesting::ReadText(kPreview));
        if (!loaded) return;
        auto* engine = Yamble::Core::NoxEngine::Instance();
        if (auto* system = engine ? engine->GetSystem<Yamble::Food::YFSystem>() : nullptr)
            system->SelectedFood = flavour;
        Frames(1);
        gc = Find("Game").GetComponent<YFGameController>();
    }
    ~PreviewRun() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    static Engine::Settings Settings(Size size, const std::string& dataDir) {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.windowWidth = size.w;
        s.windowHeight = size.h;
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    void Wait(float seconds) { Frames(int(seconds * 60 + 0.5f)); }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (int i = int(seconds * 60); i > 0 && !done(); --i) Frames(1);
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
    std::string Banner() { return Get<Engine::Text>("Canvas/Root/Banner/Text").text; }

    void Send(PointerInput::Kind kind, Vec2 at) {
        rt.Inject({kind, -1, at});
        Frames(1);
    }
    void Drag(Vec2 from, Vec2 to, int steps) {
        Send(PointerInput::Kind::Down, from);
        for (int i = 1; i <= steps; ++i)
            Send(PointerInput::Kind::Move, from + (to - from) * (float(i) / float(steps)));
        Send(PointerInput::Kind::Up, to);
    }
    void Shot(const std::string& stage) {
        const auto dir =
            std::filesystem::canonical("/proc/self/exe").parent_path() / "preview" / size.Name();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(rt.SaveScreenshot((dir / (flavour + "_" + stage + ".png")).string()));
    }
    // How much of the object's rect lies on the screen: 0 none, 1 all of it.
    float OnScreen(const Engine::SceneObject& o) const {
        Vec2 c[4];
        o.rect.GetWorldCorners(c);
        const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
        const float x = std::min(c[2].x, float(size.w)) - std::max(c[0].x, 0.0f);
        const float y = std::min(c[2].y, float(size.h)) - std::max(c[0].y, 0.0f);
        return std::max(x, 0.0f) * std::max(y, 0.0f) / (w * h);
    }

    Size size;
    std::string flavour;
    std::string data;
    Engine::Runtime rt;
    bool loaded = false;
    YFGameController* gc = nullptr;
};

TEST(MixPreview, TheSceneHasNoProblems) {
    Engine::Log log;
    Engine::Resources resources("content", log);
    EXPECT_EQ(Engine::CheckSceneText("MixPreview.scene.json", FoodTesting::ReadText(kPreview),
                                     &resources),
              std::vector<std::string>{});
}

class MixPreviewPlay : public testing::TestWithParam<std::tuple<Size, std::string>> {};

// Every ingredient on offer goes in, from its place into the bowl, as a player drags it.
void AddEveryIngredient(PreviewRun& run) {
    auto& steps = run.Get<Yamble::Food::YFGameIngredSteps>(kMix + "Steps");
    const int count = int(run.gc->CurFoodModel()->ingreds.size());
    for (int idx = 0; idx < count; ++idx) {
        SCOPED_TRACE(idx);
        auto* piece = dynamic_cast<Yamble::Food::YFGameDraggableItem*>(steps.CurMixer());
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(run.WaitFor([&] { return !piece->Disabled; }, 1));
        EXPECT_FLOAT_EQ(run.OnScreen(piece->Object()), 1) << piece->id;
        run.Drag(piece->Rect().Position(), run.Find(kMix + "Bowl").rect.Position(), 12);
        if (idx == 1) {
            run.Wait(0.9f);
            run.Shot("1_pouring");
        }
        ASSERT_TRUE(run.WaitFor([&] { return steps.CurIngredIndex() > idx; }, 5));
    }
}

void PourTheFlavouring(PreviewRun& run) {
    auto& bowl = run.Get<Quendle::Food::QDIngredFlavor>(kMix + "Flavor");
    ASSERT_TRUE(run.WaitFor([&] { return run.Banner() == "ADD THE FLAVOR"; }, 1));
    run.Wait(1);
    EXPECT_FLOAT_EQ(run.OnScreen(bowl.Object()), 1);
    run.Shot("2_flavouring");
    run.Drag(bowl.Rect().Position(), bowl.Rect().Position() + Vec2{40, -30}, 6);
    run.Wait(0.8f);
    run.Shot("3_flavour_pouring");
    EXPECT_TRUE(run.WaitFor([&] { return !bowl.Object().ActiveSelf(); }, 1.5f));
}

// Stirs round the bowl's middle, `seconds` at a time, until the page moves on.
void StirUntilMixed(PreviewRun& run) {
    auto& whisk = run.Get<Yamble::Food::YFGameMixer>(kMix + "Mixer/Whisk");
    const Vec2 bowl = run.Find(kMix + "Bowl").rect.Position();
    const float r = 40 * run.Find("Canvas").rect.LossyScale().x;
    for (int stroke = 0; stroke < 4 && run.gc->CurPageIndex() == 0; ++stroke) {
        ASSERT_TRUE(run.WaitFor([&] { return !whisk.IsMoving(); }, 1));
        run.Send(PointerInput::Kind::Down, whisk.Rect().Position());
        for (int i = 0; i < 120; ++i)
            run.Send(PointerInput::Kind::Move, bowl + Vec2{i % 2 ? -r : r, float(i % 3) * r / 2});
        if (stroke == 1) run.Shot("5_stirring");
        run.Send(PointerInput::Kind::Up, bowl);
    }
}

TEST_P(MixPreviewPlay, ThePageIsPlayedToItsEnd) {
    const auto& [size, flavour] = GetParam();
    PreviewRun run(size, flavour);
    ASSERT_TRUE(run.loaded);
    ASSERT_NE(run.gc, nullptr);
    auto& bowl = run.Get<Quendle::Food::QDIngredFlavor>(kMix + "Flavor");
    EXPECT_EQ(bowl.IsActive(), flavour != "vanilla");
    EXPECT_EQ(run.OnScreen(bowl.Object()), 0) << "waits out of sight";
    run.Wait(1);
    run.Shot("0_start");

    AddEveryIngredient(run);
    if (bowl.IsActive()) PourTheFlavouring(run);
    ASSERT_TRUE(run.WaitFor([&] { return run.Banner() == "MIX IT ALL UP"; }, 1));
    run.Wait(0.6f);
    run.Shot("4_mix");
    StirUntilMixed(run);
    EXPECT_EQ(run.gc->CurPageIndex(), 1);
    run.Wait(0.4f);
    run.Shot("6_next_page");
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndFlavours, MixPreviewPlay,
    testing::Combine(testing::Values(Size{1136, 640}, Size{1024, 768}, Size{2340, 1080}),
                     testing::Values(std::string("vanilla"), std::string("chocolate"),
                                     std::string("strawberry"))),
    [](const auto& info) {
        return std::get<0>(info.param).Name() + "_" + std::get<1>(info.param);
    });

TEST(MixPreview, TheSkipControlGoesToTheDecoratingPage) {
    PreviewRun run({1136, 640}, "chocolate");
    ASSERT_TRUE(run.loaded);
    run.Wait(1);
    run.Send(PointerInput::Kind::Down, run.Find(kMix + "Skip").rect.Position());
    run.Send(PointerInput::Kind::Up, run.Find(kMix + "Skip").rect.Position());
    ASSERT_NE(run.gc->CurPage(), nullptr);
    EXPECT_EQ(run.gc->CurPage()->id, "decor");
}

}  // namespace

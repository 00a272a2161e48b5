// The mixing page's preview scene played to its end through real input for vanilla and two
// flavours with a flavouring, at the reference shape, at 4:3 and at 19.5:9. Every run draws
// its stages: next to the test binary, in preview/, unless DUNKORA_PREVIEW_SHOTS names a folder
// (see PreviewRig.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

#include "PreviewRig.h"
#include "quendle/food/QDIngredFlavor.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameMixer.h"
#include "yamble/food/YFGamePageBase.h"

namespace {

using namespace PreviewTesting;

// Drives the mixing page in a headless preview and checks what a player would see. The play test
// builds a PreviewRun, drags the ingredients into the bowl, pours the flavouring if its bowl is
// active, then stirs until the page index moves from 0 to 1. The helpers share that one run and
// must be called in this order, as they wait for the banner text or the page state that the stage
// before leaves behind. Two smaller tests check the scene for problems and the skip control.
const std::string kMix = "Canvas/Root/Pages/Mix/";
const std::string kBanner = "Canvas/Root/Banner/Text";

class PreviewRun : public PreviewRig {
  public:
    // A scene that failed to load gets no frame here; the test's own check of `loaded` reports it.
    // The picture folder is found through /proc/self/exe, so it doesn't depend on the working
    // directory.
    PreviewRun(Size size, const std::string& flavour) : PreviewRig("Mix", size, flavour) {
        if (!Shooting())
            ShotsInto(std::filesystem::canonical("/proc/self/exe").parent_path() / "preview");
        if (loaded) Frames(1);
    }

    // How much of the object's rect lies on the screen: 0 none, 1 all of it.
    float OnScreen(const Engine::SceneObject& o) const {
        // Corners 0 and 2 are opposite ones, enough for an upright rect, which must have an area
        // because w * h divides. A 100 by 50 rect with x from -25 to 75, inside the screen's
        // height, gives 75 * 50 / 5000 = 0.75.
        Vec2 c[4];
        o.rect.GetWorldCorners(c);
        const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
        const float x = std::min(c[2].x, float(size.w)) - std::max(c[0].x, 0.0f);
        const float y = std::min(c[2].y, float(size.h)) - std::max(c[0].y, 0.0f);
        // Clamped before multiplying: a rect beyond the screen on both axes has two negative
        // overlaps, whose product would be positive.
        return std::max(x, 0.0f) * std::max(y, 0.0f) / (w * h);
    }
};

TEST(MixPreview, TheSceneHasNoProblems) {
    EXPECT_EQ(SceneProblems("Mix"), std::vector<std::string>{});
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
        // A piece may still be disabled when it becomes current, so the drag waits for it to
        // accept the finger.
        ASSERT_TRUE(run.WaitFor([&] { return !piece->Disabled; }, 1));
        EXPECT_FLOAT_EQ(run.OnScreen(piece->Object()), 1) << piece->id;
        run.Drag(piece->Rect().Position(), run.Find(kMix + "Bowl").rect.Position(), 12);
        if (idx == 1) {
            run.Seconds(0.9f);
            run.Shot("1_pouring");
        }
        // The index has to move past idx before the next round, or CurMixer() could still hand
        // back the piece just used.
        ASSERT_TRUE(run.WaitFor([&] { return steps.CurIngredIndex() > idx; }, 5));
    }
}

void PourTheFlavouring(PreviewRun& run) {
    auto& bowl = run.Get<Quendle::Food::QDIngredFlavor>(kMix + "Flavor");
    ASSERT_TRUE(
        run.WaitFor([&] { return run.Get<Engine::Text>(kBanner).text == "ADD THE FLAVOR"; }, 1));
    run.Seconds(1);
    EXPECT_FLOAT_EQ(run.OnScreen(bowl.Object()), 1);
    run.Shot("2_flavouring");
    // A short drag of (40, -30) from the flavouring's own place, not to the mixing bowl, is
    // expected to start the pouring. Its object must then be inactive within 0.8 + 1.5 = 2.3 s.
    run.Drag(bowl.Rect().Position(), bowl.Rect().Position() + Vec2{40, -30}, 6);
    run.Seconds(0.8f);
    run.Shot("3_flavour_pouring");
    EXPECT_TRUE(run.WaitFor([&] { return !bowl.Object().ActiveSelf(); }, 1.5f));
}

// Stirs round the bowl's middle, `seconds` at a time, until the page moves on.
void StirUntilMixed(PreviewRun& run) {
    auto& whisk = run.Get<Yamble::Food::YFGameMixer>(kMix + "Mixer/Whisk");
    const Vec2 bowl = run.Find(kMix + "Bowl").rect.Position();
    // 40 canvas units turned into screen units, so the stroke keeps its size relative to the bowl:
    // a canvas scale of 1.5 gives r = 60.
    const float r = 40 * run.Find("Canvas").rect.LossyScale().x;
    // At most four strokes; if they don't finish the mixing, the caller's check for page index 1
    // fails instead of the loop running on.
    for (int stroke = 0; stroke < 4 && run.gc->CurPageIndex() == 0; ++stroke) {
        ASSERT_TRUE(run.WaitFor([&] { return !whisk.IsMoving(); }, 1));
        run.Send(Kind::Down, whisk.Rect().Position());
        // The x side flips on each move while y steps through 0, r/2 and r, so the path repeats
        // after six moves. With r = 40 it starts (40, 0), (-40, 20), (40, 40), (-40, 0).
        for (int i = 0; i < 120; ++i)
            run.Send(Kind::Move, bowl + Vec2{i % 2 ? -r : r, float(i % 3) * r / 2});
        if (stroke == 1) run.Shot("5_stirring");
        run.Send(Kind::Up, bowl);
    }
}

TEST_P(MixPreviewPlay, ThePageIsPlayedToItsEnd) {
    const auto& [size, flavour] = GetParam();
    PreviewRun run(size, flavour);
    ASSERT_TRUE(run.loaded);
    ASSERT_NE(run.gc, nullptr);
    auto& bowl = run.Get<Quendle::Food::QDIngredFlavor>(kMix + "Flavor");
    EXPECT_EQ(bowl.IsActive(), flavour != "vanilla");
    // Must be read before the second of waiting below, while the flavouring is still at its
    // starting place.
    EXPECT_EQ(run.OnScreen(bowl.Object()), 0) << "waits out of sight";
    run.Seconds(1);
    run.Shot("0_start");

    AddEveryIngredient(run);
    if (bowl.IsActive()) PourTheFlavouring(run);
    ASSERT_TRUE(
        run.WaitFor([&] { return run.Get<Engine::Text>(kBanner).text == "MIX IT ALL UP"; }, 1));
    run.Seconds(0.6f);
    run.Shot("4_mix");
    StirUntilMixed(run);
    EXPECT_EQ(run.gc->CurPageIndex(), 1);
    run.Seconds(0.4f);
    run.Shot("6_next_page");
}

INSTANTIATE_TEST_SUITE_P(SizesAndFlavours, MixPreviewPlay,
                         testing::Combine(testing::ValuesIn(kSizes),
                                          testing::Values(std::string("vanilla"),
                                                          std::string("chocolate"),
                                                          std::string("strawberry"))),
                         [](const auto& info) {
                             // The name joins size and flavour, which keeps it unique across the
                             // combinations, as gtest requires.
                             return std::get<0>(info.param).Name() + "_" + std::get<1>(info.param);
                         });

TEST(MixPreview, TheSkipControlGoesToTheDecoratingPage) {
    PreviewRun run({1136, 640}, "chocolate");
    ASSERT_TRUE(run.loaded);
    run.Seconds(1);
    run.Tap(run.At(kMix + "Skip"));
    ASSERT_NE(run.gc->CurPage(), nullptr);
    EXPECT_EQ(run.gc->CurPage()->id, "decor");
}

}  // namespace

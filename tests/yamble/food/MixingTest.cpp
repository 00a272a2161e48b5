// The ingredient pieces' add sequences and the mixing stage, through real drags: the
// pourable's timing, the solid's drop onto the target, the egg's crack, the scoop's picture,
// and stirring with the whisk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoodRig.h"
#include "IngredTestPieces.h"
#include "engine/scene/ComponentType.h"
#include "yamble/food/YFGameEgg.h"
#include "yamble/food/YFGameMixer.h"
#include "yamble/food/YFGameMixerTarget.h"
#include "yamble/food/YFGamePourable.h"
#include "yamble/food/YFGameScoopable.h"
#include "yamble/food/YFGameSolid.h"

namespace {

using Engine::Vec2;
using FoodTesting::FoodRig;
using FoodTesting::GameSetup;
using FoodTesting::Heard;
using FoodTesting::TestTarget;
using Kind = Engine::PointerInput::Kind;
using namespace Yamble::Food;

// The bowl's targets sit at (568, 200); the jug at (200, 300), the butter at (200, 450), the
// egg at (200, 150) and the salt scoop at (400, 500).
const char* kPieces = R"(
  { "name": "Bowl", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 200], "sizeDelta": [200, 150] },
    "components": [{ "type": "YFGameIngredContainer" }],
    "children": [
      { "name": "Milk", "components": [{ "type": "TestTarget", "id": "milk", "reactFrames": 30 }] },
      { "name": "Butter", "components": [{ "type": "TestTarget", "id": "butter" }] },
      { "name": "Egg", "components": [{ "type": "TestTarget", "id": "egg" }] },
      { "name": "Salt", "components": [{ "type": "TestTarget", "id": "salt", "reactFrames": 10 }] } ] },
  { "name": "Jug", "rect": { "anchor": [0, 0], "anchoredPosition": [200, 300], "sizeDelta": [80, 80] },
    "components": [{ "type": "Image" }, { "type": "YFGamePourable", "id": "milk", "pourRotation": -60,
        "pourOffset": [100, 150], "imgTool": "@Root/Jug/Tool", "imgLiquid": "@Root/Jug/Liquid",
        "particlePour": "stream", "rectParticlePour": "@Root/Jug/Liquid" }],
    "children": [
      { "name": "Tool", "components": [{ "type": "Image", "raycastTarget": false }] },
      { "name": "Liquid", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] } ] },
  { "name": "Shelf", "rect": { "anchor": [0, 0], "anchoredPosition": [200, 450], "sizeDelta": [10, 10] },
    "children": [{ "name": "Butter", "rect": { "sizeDelta": [80, 80] },
      "components": [{ "type": "Image" }, { "type": "YFGameSolid", "id": "butter", "movePos": [250, -150],
          "imgBlock": "@Root/Shelf/Butter/Block", "applyRotation": 45 }],
      "children": [{ "name": "Block", "active": false, "rect": { "anchoredPosition": [0, 30] },
          "components": [{ "type": "Image", "raycastTarget": false }] }] }] },
  { "name": "Mix", "rect": { "anchor": [0, 0], "anchoredPosition": [900, 300], "sizeDelta": [10, 10] },
    "children": [{ "name": "Whisk", "rect": { "sizeDelta": [80, 120] },
      "components": [{ "type": "Image" }, { "type": "YFGameMixer", "id": "whisk",
          "imgBlade": "@Root/Mix/Whisk/Blade", "sfxMixingId": "pour" }],
      "children": [{ "name": "Blade", "components": [{ "type": "Image", "raycastTarget": false }] }] }] },
  { "name": "Content", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 200] },
    "components": [{ "type": "YFGameMixerTarget", "resourceFolder": "sprites/game/mix/batter",
        "count": 3, "imgMain": "@Root/Content/Main", "imgTransition": "@Root/Content/Next",
        "ingredGroup": "@Root/Content/Ingreds", "matMixing": "shimmer", "particleDoneId": "sparkle",
        "rectParticle": "@Root/Content" }],
    "children": [
      { "name": "Ingreds" },
      { "name": "Main", "components": [{ "type": "Image", "raycastTarget": false }] },
      { "name": "Next", "components": [{ "type": "Image", "raycastTarget": false }] } ] },
  { "name": "Egg", "rect": { "anchor": [0, 0], "anchoredPosition": [200, 150], "sizeDelta": [80, 80] },
    "components": [{ "type": "Image", "sprite": "sprites/game/mix/ingred/egg" }, { "type": "YFGameEgg",
        "id": "egg", "imgEgg": "@Root/Egg", "crackPos": [500, 300],
        "sprCrack": "sprites/game/mix/ingred/egg_cracked" }] },
  { "name": "Scoop", "rect": { "anchor": [0, 0], "anchoredPosition": [400, 500], "sizeDelta": [80, 80] },
    "components": [{ "type": "Image" }, { "type": "YFGameScoopable", "id": "salt", "pourRotation": -60,
        "imgTool": "@Root/Scoop/Tool", "imgLiquid": "@Root/Scoop/Liquid",
        "imgContent": "@Root/Scoop/Tool/Heap", "sprScoopPouring": "sprites/game/mix/ingred/salt_pouring" }],
    "children": [
      { "name": "Tool", "components": [{ "type": "Image", "raycastTarget": false,
          "sprite": "sprites/game/mix/ingred/salt" }],
        "children": [{ "name": "Heap", "components": [{ "type": "Image", "raycastTarget": false }] }] },
      { "name": "Liquid", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] } ] })";

// Loads one kitchen scene per test and drives it with simulated drags. Timing is read from a clock
// that advances only through Tick, so frames spent inside Drag, Send or rig->Frames are not
// counted.
class MixingTest : public testing::Test {
  protected:
    // The scene text names "TestTarget" as a component type, so the type has to be registered
    // before SetUp loads the first scene.
    static void SetUpTestSuite() { Engine::ComponentTypes::Register<TestTarget>("TestTarget"); }
    void SetUp() override {
        // The rig is rebuilt for each test, so positions, sprites and done flags never carry over.
        // The food id set here decides which batter pictures the stirring tests expect.
        rig = std::make_unique<FoodRig>(GameSetup{kPieces, R"("defaultFoodId": "CHOCOLATE")", ""});
        ASSERT_TRUE(rig->loaded);
        rig->Frames(1);
    }
    // Frames since the test's clock started.
    float Now() const { return float(frame) * rig->Dt(); }
    // frame goes up after the rig has run, so a callback fired during the nth ticked frame reads a
    // Now() of n - 1 frames.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i, ++frame) rig->Frames(1);
    }
    // The z angle is compared as a signed value: a tilt to the right end of a pour reads -60 here,
    // not 300.
    float Rotation(const std::string& path) { return rig->Find(path).rect.localEulerAngles.z; }

    std::unique_ptr<FoodRig> rig;
    int frame = 0;
};

// Checkpoints follow one timeline: flight until 0.5 s, tilt until 1.5 s, the target's 30-frame
// reaction until about 2 s, then the tilt back until 3 s. Changing reactFrames in the scene moves
// everything after the pour starts.
TEST_F(MixingTest, APourableFliesTiltsPoursWhileTheTargetReactsAndTiltsBack) {
    auto& jug = rig->Get<YFGamePourable>("Root/Jug");
    auto& target = rig->Get<TestTarget>("Root/Bowl/Milk");
    std::vector<std::pair<std::string, float>> times;
    jug.OnPourStart.Add([&] { times.emplace_back("pour", Now()); });
    jug.OnPourDone.Add([&] { times.emplace_back("upright", Now()); });
    // Subscribing must not call back with the current value; otherwise "in" would be the first
    // entry and the list would hold five.
    jug.IsMixDone.Subscribe([&](bool) { times.emplace_back("in", Now()); });
    target.onReact = [&](YFGameDraggableItem&) { times.emplace_back("react", Now()); };

    // The bowl spans x 468 to 668, so a release at x 260 misses it and the jug still has to fly
    // there by itself. The test clock is still 0 when Drag returns.
    rig->Drag({200, 300}, {260, 320}, 3);  // released well away from the bowl
    Tick(rig->FramesIn(0.4f));
    EXPECT_TRUE(jug.IsMoving()) << "still flying";
    EXPECT_FLOAT_EQ(Rotation("Root/Jug/Tool"), 0);
    Tick(rig->FramesIn(0.6f));  // 1 s: halfway through the tilt
    // The pour position is the target's centre plus pourOffset: 568 + 100 = 668 and 200 + 150 =
    // 350.
    const Vec2 pourAt = jug.PourPosition(target);
    EXPECT_NEAR(pourAt.x, 668, 1e-3f);
    EXPECT_NEAR(pourAt.y, 350, 1e-3f);
    // The jug is already at rest at the pour position while it tilts; flight and tilt do not
    // overlap.
    EXPECT_NEAR(jug.Rect().Position().x, pourAt.x, 1e-3f);
    EXPECT_NEAR(jug.Rect().Position().y, pourAt.y, 1e-3f);
    // Half of pourRotation -60 is -30. The 3 degrees of slack absorb the rounding of seconds to
    // whole frames.
    EXPECT_NEAR(Rotation("Root/Jug/Tool"), -30, 3);
    EXPECT_FALSE(rig->Find("Root/Jug/Liquid").ActiveSelf());
    Tick(rig->FramesIn(0.75f));  // 1.75 s: pouring while the target reacts
    EXPECT_TRUE(rig->Find("Root/Jug/Liquid").ActiveSelf());
    // The scene asks for the particle by the id "stream", while the rig counts active objects by
    // the name "Stream".
    EXPECT_EQ(rig->ActiveParticles("Stream"), 1);
    EXPECT_NEAR(Rotation("Root/Jug/Tool"), -60, 1e-3f);
    Tick(rig->FramesIn(0.75f));  // 2.5 s: halfway back up
    EXPECT_FALSE(rig->Find("Root/Jug/Liquid").ActiveSelf());
    EXPECT_EQ(rig->ActiveParticles("Stream"), 0) << "the stream particle is released";
    EXPECT_NEAR(Rotation("Root/Jug/Tool"), -30, 3);
    // The target has reacted by now, but the jug counts as mixed only once it stands upright
    // again.
    EXPECT_FALSE(jug.IsMixDone.Value);
    // Brings the clock to about 3.1 s, just past the expected end at 3 s.
    Tick(rig->FramesIn(0.6f));

    ASSERT_EQ(times.size(), 4u);
    // Four frames cover the rounding in FramesIn and the one-frame lag of Now() inside callbacks.
    const float tol = 4 * rig->Dt();
    const std::vector<std::pair<std::string, float>> expected{
        {"pour", 1.5f}, {"react", 1.5f}, {"upright", 3.0f}, {"in", 3.0f}};
    // Names are compared by index, so the order is checked even where two times are equal: the
    // pour starts before the target reacts, and OnPourDone fires before IsMixDone changes.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(times[i].first, expected[i].first);
        EXPECT_NEAR(times[i].second, expected[i].second, tol) << expected[i].first;
    }
    EXPECT_FLOAT_EQ(Rotation("Root/Jug/Tool"), 0);
    EXPECT_TRUE(target.IsDone());
}

// The butter flies to movePos in 0.5 s, then its separate block image drops to the target in about
// 1 s while turning to 45 degrees.
TEST_F(MixingTest, ASolidsBlockLandsExactlyOnTheTargetTurnedByApplyRotation) {
    auto& butter = rig->Get<YFGameSolid>("Root/Shelf/Butter");
    auto& target = rig->Get<TestTarget>("Root/Bowl/Butter");
    Engine::SceneObject& block = rig->Find("Root/Shelf/Butter/Block");
    Vec2 landed{-1, -1};
    float turned = -1;
    bool activeOnArrival = true;
    // The block's state is captured at the moment the target reacts. The starting values (-1, -1),
    // -1 and true all fail the later checks, so a reaction that never comes cannot pass unnoticed.
    target.onReact = [&](YFGameDraggableItem&) {
        landed = block.rect.Position();
        turned = block.rect.localEulerAngles.z;
        activeOnArrival = block.ActiveSelf();
    };
    rig->Drag({200, 450}, {150, 500}, 3);
    // The two extra frames step past the end of the flight, so the drop has begun when the block
    // is checked.
    Tick(rig->FramesIn(0.5f) + 2);
    // movePos is relative to the parent, so it is compared with anchoredPosition. With the shelf
    // at (200, 450) the butter stops at (450, 300) on the canvas, short of the bowl.
    EXPECT_NEAR(butter.Rect().anchoredPosition.x, 250, 1e-3f);
    EXPECT_NEAR(butter.Rect().anchoredPosition.y, -150, 1e-3f);
    EXPECT_TRUE(block.ActiveSelf()) << "the block drops";
    Tick(rig->FramesIn(0.5f));
    // Halfway through the drop the turn should be near 22.5 of its 45 degrees. The wide bounds
    // show that it turns gradually without fixing the exact curve.
    EXPECT_GT(block.rect.localEulerAngles.z, 10);
    EXPECT_LT(block.rect.localEulerAngles.z, 35);
    Tick(rig->FramesIn(0.5f) + 2);
    // The butter target has no rect of its own and sits at the bowl's centre, (568, 200), which is
    // where the block has to end.
    EXPECT_NEAR(landed.x, 568, 1e-3f);
    EXPECT_NEAR(landed.y, 200, 1e-3f);
    EXPECT_FLOAT_EQ(turned, 45);
    EXPECT_FALSE(activeOnArrival) << "hidden once it has landed";
    EXPECT_TRUE(butter.IsMixDone.Value);
}

TEST_F(MixingTest, AnEggCracksShowingItsCrackedPictureAtHalfItsNativeSize) {
    auto& egg = rig->Get<YFGameEgg>("Root/Egg");
    const Engine::Image& img = rig->Get<Engine::Image>("Root/Egg");
    // A sprite that failed to load stops the test here, before sprCrack is dereferenced for its
    // size below.
    ASSERT_NE(egg.sprCrack, nullptr);
    rig->Drag({200, 150}, {240, 170}, 3);
    Tick(rig->FramesIn(0.5f) + 2);
    EXPECT_EQ(img.sprite, egg.sprCrack);
    const Vec2 half = egg.sprCrack->NativeSize() * 0.5f;
    // Confirms that half the native size differs from the egg's starting 80 x 80. If they were
    // equal, the next check would pass even when the egg was never resized.
    EXPECT_NE(half, (Vec2{80, 80}));
    EXPECT_EQ(img.Rect().sizeDelta, half);
    EXPECT_TRUE(egg.IsMixDone.Value);
}

TEST_F(MixingTest, AScoopPoursWithItsPouringPictureAndItsHeapGoneThenGetsItsPictureBack) {
    auto& scoop = rig->Get<YFGameScoopable>("Root/Scoop");
    const Engine::Image& tool = rig->Get<Engine::Image>("Root/Scoop/Tool");
    // Holds the picture from before the drag, so the end of the pour can be compared with it after
    // the tool's sprite has been swapped and restored.
    const Engine::SpritePtr initial = tool.sprite;
    ASSERT_NE(initial, nullptr);
    ASSERT_NE(scoop.sprScoopPouring, nullptr);
    std::vector<std::pair<Engine::SpritePtr, bool>> seen;  // the tool's picture, the heap shown
    auto note = [&] {
        seen.emplace_back(tool.sprite, rig->Find("Root/Scoop/Tool/Heap").ActiveSelf());
    };
    // The same recorder listens to both events, so seen[0] is the state at the start of the pour
    // and seen[1] the state once upright.
    scoop.OnPourStart.Add(note);
    scoop.OnPourDone.Add(note);
    rig->Drag({400, 500}, {420, 480}, 3);
    // Long enough for the whole sequence: the jug needs 3 s with a 30-frame reaction, and the salt
    // target reacts for only 10.
    Tick(rig->FramesIn(4.0f));
    ASSERT_EQ(seen.size(), 2u);
    // The swap to the pouring picture and the hiding of the heap both come before OnPourStart
    // fires, so listeners see the finished change.
    EXPECT_EQ(seen[0].first, scoop.sprScoopPouring) << "while pouring";
    EXPECT_FALSE(seen[0].second) << "the heap went into the bowl";
    EXPECT_EQ(seen[1].first, initial) << "upright again";
    EXPECT_EQ(tool.sprite, initial);
    EXPECT_TRUE(scoop.IsMixDone.Value);
}

// ---------------------------------------------------------------------------------------
// Stirring: two cross-fades of 2 s of whisk movement each with three pictures.

class StirTest : public MixingTest {
  protected:
    void SetUp() override {
        // The base set-up creates the rig; the pointers below refer into its scene and last only
        // as long as it does.
        MixingTest::SetUp();
        whisk = &rig->Get<YFGameMixer>("Root/Mix/Whisk");
        bowl = &rig->Get<YFGameMixerTarget>("Root/Content");
        bowl->OnDone.Add([this] { ++done; });
    }
    void Press() { rig->Send(Kind::Down, kWhisk); }
    // Moves the held whisk back and forth, one move per frame.
    void Stir(int frames) {
        // wiggle keeps counting across calls, so the first move of a new Stir differs from the
        // last one made. After Stir(5) the pointer is at -30; restarting from 0 would send -30
        // again, which is no motion.
        for (int i = 0; i < frames; ++i, ++wiggle)
            rig->Send(Kind::Move, kWhisk + Vec2{wiggle % 2 ? 30.0f : -30.0f, 0});
    }
    const Engine::Image& Img(const char* name) {
        return rig->Get<Engine::Image>(std::string("Root/Content/") + name);
    }
    // A missing sprite becomes "none", so it shows up as a readable mismatch instead of a null
    // dereference.
    std::string SpriteOf(const char* name) {
        const auto& s = Img(name).sprite;
        return s ? s->path : "none";
    }

    static constexpr Vec2 kWhisk{900, 300};
    YFGameMixer* whisk = nullptr;
    YFGameMixerTarget* bowl = nullptr;
    int done = 0;
    int wiggle = 0;
};

// OnIngredDone is never invoked here, so the press and the moves reach a bowl whose mixing stage
// has not begun: no progress, and the batter picture stays hidden.
TEST_F(StirTest, StirringBeforeTheIngredientsAreInDoesNothing) {
    Press();
    Stir(30);
    EXPECT_EQ(bowl->DurCounter(), 0);
    EXPECT_FALSE(rig->Find("Root/Content/Main").ActiveSelf());
}

TEST_F(StirTest, TheWhiskHeldStillTurnsAndSoundsButDoesNotMix) {
    // Invoking the event directly starts the mixing stage without dragging every ingredient in.
    rig->gc->OnIngredDone.Invoke();
    rig->Frames(rig->FramesIn(0.5f) + 2);
    EXPECT_NEAR(whisk->Rect().anchoredPosition.x, 0, 1e-3f) << "slid into view";
    Press();
    rig->Frames(rig->FramesIn(0.5f));
    EXPECT_TRUE(whisk->IsBladeTurning());
    EXPECT_TRUE(rig->sfx->IsSoundPlaying("pour"));
    EXPECT_LE(std::abs(Rotation("Root/Mix/Whisk")), 2 + 1e-3f) << "wobbles within the shake";
    // Holding turns the blade and plays the sound, but only pointer motion adds to the mixing
    // counter.
    EXPECT_EQ(bowl->DurCounter(), 0);
    rig->Send(Kind::Up, kWhisk);
    EXPECT_FALSE(whisk->IsBladeTurning());
    EXPECT_FALSE(rig->sfx->IsSoundPlaying("pour"));
    // The release puts the wobble back to exactly 0, hence the comparison without tolerance.
    EXPECT_EQ(Rotation("Root/Mix/Whisk"), 0);
}

// Three pictures give two fades, chocolate1 to chocolate2 and chocolate2 to chocolate3. The food
// id CHOCOLATE appears in lower case in the sprite paths.
TEST_F(StirTest, TwoCrossFadesOfTwoSecondsMixTheBatterAndTheReleaseFinishes) {
    rig->gc->OnIngredDone.Invoke();
    EXPECT_EQ(bowl->Transitions().size(), 3u);
    EXPECT_EQ(SpriteOf("Main"), "sprites/game/mix/batter/chocolate1");
    EXPECT_EQ(SpriteOf("Next"), "sprites/game/mix/batter/chocolate2");
    // Main starts fully transparent, so the ingredients are still what shows when the first fade
    // begins.
    EXPECT_EQ(Img("Main").color.a, 0);
    Press();
    const int fade = rig->FramesIn(2.0f);
    Stir(fade / 2);
    // The tolerance of 0.05 in alpha equals 0.1 s of stirring in a 2 s fade.
    EXPECT_NEAR(Img("Next").color.a, 0.5f, 0.05f);
    EXPECT_EQ(Img("Main").material, "shimmer");
    EXPECT_TRUE(rig->Find("Root/Content/Ingreds").ActiveSelf());
    // Stirs the rest of the first fade, plus two frames so that rounding cannot leave it just
    // short of its end.
    Stir(fade - fade / 2 + 2);
    EXPECT_EQ(bowl->CurIndex(), 1);
    EXPECT_FALSE(rig->Find("Root/Content/Ingreds").ActiveSelf()) << "gone after the first fade";
    // Finishing a fade moves the pictures along by one: the one that faded in becomes Main and the
    // following one is loaded into Next.
    EXPECT_EQ(SpriteOf("Main"), "sprites/game/mix/batter/chocolate2");
    EXPECT_EQ(SpriteOf("Next"), "sprites/game/mix/batter/chocolate3");
    Stir(fade + 2);
    // The bowl reports itself done as soon as the last fade ends, while OnDone waits for the
    // whisk's release.
    EXPECT_TRUE(bowl->IsDone());
    EXPECT_EQ(done, 0) << "not until the whisk is let go";
    rig->Send(Kind::Up, kWhisk);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Img("Main").material, "");
    EXPECT_EQ(rig->ActiveParticles("Sparkle"), 1);
    // A full press, stir and release on finished batter must not raise OnDone a second time.
    Press();
    Stir(5);
    rig->Send(Kind::Up, kWhisk);
    EXPECT_EQ(done, 1) << "finished once";
}

}  // namespace

// The mixing page through real drags and taps: the banner for each ingredient, the flavouring
// bowl (and its absence), stirring to the next page, the recipe card and the parents' skip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"
#include "quendle/food/QDIngredFlavor.h"
#include "quendle/food/QDIngredsInfo.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDPageMix.h"
#include "quendle/food/QDPourTarget.h"
#include "yamble/ads/YAdsProviderBase.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameMixer.h"

using namespace FoodTesting;
using Engine::PointerInput;
using Engine::Vec2;
using Quendle::Food::QDIngredFlavor;
using Quendle::Food::QDIngredsInfo;
using Quendle::Food::QDInstructions;
using Quendle::Food::QDPageMix;
using Quendle::Food::QDPourTarget;
using Yamble::Food::YFGameDraggableItem;
using Yamble::Food::YFGameIngredSteps;
using Names = std::vector<std::string>;

namespace {

// Each ShowAd: whether it came with a completion.
std::vector<bool> g_adShows;

struct MixTestAdSlot : Engine::Component, Yamble::Ads::IAd {
    bool loadOnInit = true;
    Yamble::Core::YObservable<bool> loaded{false};

    int Priority() const override { return 0; }
    Yamble::Core::YObservable<bool>& IsLoaded() override { return loaded; }
    Yamble::Ads::AdType Type() const override { return Yamble::Ads::AdType::Interstitial; }
    // onDone is not called, so a page that waited for the completion before moving on would stay
    // where it is.
    bool ShowAd(std::function<void()> onDone) override {
        g_adShows.push_back(bool(onDone));  // stays loaded: every request reaches it
        return true;
    }
    void InitAd(Yamble::Ads::IAdsProvider&) override {
        // With loadOnInit false the observable keeps its first value, so the slot does not count
        // as loaded.
        if (loadOnInit) loaded.Next(true);
    }
    void OnDisabled() override {}

    template <class F>
    static void Describe(F& f) {
        // Lets the scene text set the field; the name must match the one written by AdSystem().
        f.Field("loadOnInit", &MixTestAdSlot::loadOnInit);
    }
};

struct MixTestAdsProvider : Yamble::Ads::YAdsProviderBase {
    std::string Id() const override { return "test"; }
    void InitAdsProvider(Yamble::Ads::YAdSystem& adSystem) override {
        YAdsProviderBase::InitAdsProvider(adSystem);
        // Starts the ads in the same call, right after the base class has been given the ad
        // system, so a test need not wait for a start-up of its own.
        InitAds();
    }
};

// The game's ad system with one interstitial slot, loaded at start or never.
std::string AdSystem(bool loads) {
    // The text is the inside of an object, without its outer braces. The slot sits below the
    // provider, and the provider below the system.
    return std::string(R"("components": [{ "type": "QDAdsSystem" }], "children": [
      { "name": "Provider", "components": [{ "type": "MixTestAdsProvider" }], "children": [
        { "name": "Slot", "components": [{ "type": "MixTestAdSlot", "loadOnInit": )") +
           (loads ? "true" : "false") + " }] } ] } ]";
}

// The ids are chosen for the banner texts: "Sugar" differs from the instruction's key by its
// capital, though the scene's piece and pour target call it "sugar", and "baking_soda2" has an
// underscore and a digit that must not be shown. "plain" is missing here on purpose of the test
// that uses it.
const char* kIngreds = R"({ "format": 1, "foods": [
  { "id": "chocolate", "ingreds": [{ "id": "sugar" }, { "id": "egg" }, { "id": "Sugar" }, { "id": "baking_soda2" }] },
  { "id": "vanilla", "ingreds": [{ "id": "sugar" }, { "id": "egg" }] } ] })";

// A piece on offer for the ingredient steps: an egg-like piece that cracks by the bowl.
std::string Piece(const std::string& name, const std::string& id) {
    // imgEgg points back at the piece's own object, so the name must be the one it has under
    // Steps, and must be unique there.
    return R"({ "name": ")" + name + R"(", "rect": { "sizeDelta": [80, 80] }, "components": [
      { "type": "Image", "sprite": "sprites/game/mix/ingred/egg" },
      { "type": "YFGameEgg", "id": ")" +
           id + R"(", "imgEgg": "@Root/Pages/Mix/Steps/)" + name +
           R"(", "crackPos": [500, 0] }] })";
}

// The half second of pouring is what the fade test counts on. toAlpha is the alpha at which the
// fade ends, 1 unless given.
std::string Target(const std::string& name, const std::string& id, float toAlpha = 1) {
    return R"({ "name": ")" + name +
           R"(", "components": [{ "type": "Image" }, { "type": "QDPourTarget",
      "id": ")" +
           id + R"(", "pourDuration": 0.5, "toAlpha": )" + std::to_string(toAlpha) + " }] }";
}

// A page with an id and nothing on it. Such pages fill the places after the mixing page, so that
// page indexes have something to lead to.
std::string Page(const std::string& name, const std::string& id) {
    return R"({ "name": ")" + name + R"(", "components": [{ "type": "CanvasGroup" },
      { "type": "YFGamePageBase", "id": ")" +
           id + R"(" }] })";
}

// World positions: the steps at (200, 300), the bowl at (700, 250), the flavouring bowl
// resting at (250, 500), the whisk's place at (1000, 300), the recipe card at (900, 560)
// with its close control at (1080, 595), the skip control at (1080, 60).
std::string Scene(const std::string& pageFields) {
    // Page indexes follow the order of the children of Pages: Mix is 0, Chill 1, Rolling 2, Pan 3,
    // Fry 4, Jelly 5 and Decor 6. Moving or adding a page shifts the numbers that the skip tests
    // expect.
    const std::string mix = "@Root/Pages/Mix/";
    // Among the ingredients only sugar has an instruction, which leaves the others to the built
    // text. Four pieces and four pour targets are laid out whatever the food, so a food with a
    // shorter list leaves some unused. FlavorIn starts inactive and is switched on by the pouring.
    return R"(
  { "name": "Banner", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 600] },
    "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text", "models": [
      { "id": "add_sugar", "txt": "ADD SUGAR", "sfx": "vo_add_sugar" },
      { "id": "add_flavor", "txt": "ADD THE FLAVOR", "sfx": "vo_add_flavor" },
      { "id": "mix_ingredients", "txt": "MIX IT ALL UP", "sfx": "vo_mix_ingredients" } ] }],
    "children": [{ "name": "Text", "rect": { "sizeDelta": [300, 60] },
                   "components": [{ "type": "Text", "raycastTarget": false }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false,
                   "components": [{ "type": "Image", "raycastTarget": false }] }] },
  { "name": "Pages", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "children": [
    { "name": "Mix", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "QDPageMix", "id": "mix",
        "instructions": "@Root/Banner", "steps": ")" +
           mix + R"(Steps", "container": ")" + mix + R"(Bowl",
        "fingerTutor": "@Root/Tutor", "mixTarget": ")" +
           mix + R"(Content", "flavor": ")" + mix + R"(Flavor",
        "btnSkip": ")" +
           mix + R"(Skip" )" + pageFields + R"( }],
      "children": [
        { "name": "Bowl", "rect": { "anchor": [0, 0], "anchoredPosition": [700, 250], "sizeDelta": [300, 200] },
          "components": [{ "type": "YFGameIngredContainer" }], "children": [ )" +
           Target("Sugar1", "sugar") + "," + Target("Egg", "egg", 0.8f) + "," +
           Target("Sugar2", "sugar") + "," + Target("Soda", "baking_soda2") + R"(,
            { "name": "FlavorIn", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] } ] },
        { "name": "Content", "rect": { "anchor": [0, 0], "anchoredPosition": [700, 250] },
          "components": [{ "type": "YFGameMixerTarget", "resourceFolder": "sprites/game/mix/batter",
            "count": 2, "imgMain": ")" +
           mix + R"(Content/Main", "imgTransition": ")" + mix + R"(Content/Next" }],
          "children": [
            { "name": "Main", "components": [{ "type": "Image", "raycastTarget": false }] },
            { "name": "Next", "components": [{ "type": "Image", "raycastTarget": false }] } ] },
        { "name": "Bar", "components": [{ "type": "YFGameProgressBar", "imgProgress": ")" +
           mix + R"(Bar/Fill" }],
          "children": [{ "name": "Fill", "components": [{ "type": "Image", "raycastTarget": false }] }] },
        { "name": "Steps", "rect": { "anchor": [0, 0], "anchoredPosition": [200, 300], "sizeDelta": [10, 10] },
          "components": [{ "type": "YFGameIngredSteps", "progressBar": ")" +
           mix + R"(Bar", "hideOffset": [0, 700] }],
          "children": [ )" +
           Piece("Sugar1", "sugar") + "," + Piece("Egg", "egg") + "," + Piece("Sugar2", "sugar") +
           "," + Piece("Soda", "baking_soda2") + R"( ] },
        { "name": "Mixer", "rect": { "anchor": [0, 0], "anchoredPosition": [1000, 300], "sizeDelta": [10, 10] },
          "children": [{ "name": "Whisk", "rect": { "anchoredPosition": [120, 0], "sizeDelta": [80, 120] },
            "components": [{ "type": "Image" }, { "type": "YFGameMixer", "id": "whisk",
              "imgBlade": ")" +
           mix + R"(Mixer/Whisk/Blade" }],
            "children": [{ "name": "Blade", "components": [{ "type": "Image", "raycastTarget": false }] }] }] },
        { "name": "Flavor", "rect": { "anchor": [0, 0], "anchoredPosition": [250, 500], "sizeDelta": [200, 140] },
          "components": [{ "type": "Image", "color": "#ffffff00" }, { "type": "QDIngredFlavor", "id": "flavor",
            "imgBowl": ")" +
           mix + R"(Flavor/Bowl", "imgFlavor": ")" + mix + R"(Flavor/Bowl/Flavor",
            "imgFlavorTarget": ")" +
           mix + R"(Bowl/FlavorIn", "imgPour": ")" + mix + R"(Flavor/Pour",
            "resourceFolder": "sprites/game/mix/flavor", "sfxPourId": "pour" }],
          "children": [
            { "name": "Pour", "components": [{ "type": "Image", "raycastTarget": false, "color": "#ffffff00" }] },
            { "name": "Bowl", "components": [{ "type": "Image", "raycastTarget": false }],
              "children": [{ "name": "Flavor", "components": [{ "type": "Image", "raycastTarget": false }] }] } ] },
        { "name": "Info", "rect": { "anchor": [0, 0], "anchoredPosition": [900, 560], "sizeDelta": [440, 150] },
          "components": [{ "type": "CanvasGroup" }, { "type": "Image", "raycastTarget": false },
            { "type": "QDIngredsInfo", "canvasGroup": ")" +
           mix + R"(Info", "img": ")" + mix + R"(Info",
              "resourceFolder": "sprites/game/mix/info", "btnHide": ")" +
           mix + R"(Info/Close" }],
          "children": [{ "name": "Close", "rect": { "anchor": [1, 1], "anchoredPosition": [-40, -40], "sizeDelta": [60, 60] },
            "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] }] },
        { "name": "Skip", "rect": { "anchor": [0, 0], "anchoredPosition": [1080, 60], "sizeDelta": [96, 96] },
          "components": [{ "type": "Image" }, { "type": "QDBtnBase" }] } ] },
    )" + Page("Chill", "chill") +
           "," + Page("Rolling", "rolling") + "," + Page("Pan", "pan") + "," + Page("Fry", "fry") +
           "," + Page("Jelly", "jelly") + "," + Page("Decor", "decor") + "] }";
}

struct MixSetup {
    // Becomes defaultFoodId. An id that kIngreds does not list, such as "plain", is allowed.
    std::string food;
    std::string pageFields;  // more QDPageMix fields, each after a comma
    // One text per system object, as AdSystem() makes it; empty means a game without an ad system.
    std::vector<std::string> systems;
};

class MixPageTest : public testing::Test {
  protected:
    // Runs once before the first test of the suite, since the types must be known before a scene
    // naming them is loaded.
    static void SetUpTestSuite() {
        Engine::ComponentTypes::Register<MixTestAdSlot>("MixTestAdSlot");
        Engine::ComponentTypes::Register<MixTestAdsProvider>("MixTestAdsProvider");
    }
    // May be called several times in one test, as the skip test does, so everything counted is put
    // back first.
    void Start(const MixSetup& s) {
        g_adShows.clear();
        ingredDone = 0;
        // Assigning the new rig alone would build it while the old one still exists, since the old
        // one is destroyed after the new one is made.
        rig.reset();  // one run at a time
        rig = std::make_unique<FoodRig>(
            GameSetup{Scene(s.pageFields), R"("defaultFoodId": ")" + s.food + "\"", kIngreds},
            s.systems);
        ASSERT_TRUE(rig->loaded);
        rig->Frames(1);
        // Counting starts after the first frame. The test goes on to rely on the count being
        // exactly 1, so a repeated event shows up.
        rig->gc->OnIngredDone.Add([this] { ++ingredDone; });
    }

    Engine::SceneObject& Mix(const std::string& path) {
        return rig->Find("Root/Pages/Mix/" + path);
    }
    template <class T>
    T& MixGet(const std::string& path) {
        return rig->Get<T>("Root/Pages/Mix/" + path);
    }
    std::string Banner() { return rig->Get<Engine::Text>("Root/Banner/Text").text; }
    Names Playing() { return rig->Playing(); }
    void Wait(float seconds) { rig->Frames(rig->FramesIn(seconds)); }
    // Frames until `done` holds, at most `seconds` of them; whether it came to hold.
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frames,
        // and once more at the end, so one that comes to hold in the last frame still counts.
        for (int i = rig->FramesIn(seconds); i > 0 && !done(); --i) rig->Frames(1);
        return done();
    }
    void Tap(Vec2 at) { rig->Tap(at); }

    // Drags the piece on offer, once it has slid in, and lets go away from the bowl; waits
    // until it is in and the next one is offered.
    void AddOffered() {
        auto& steps = MixGet<YFGameIngredSteps>("Steps");
        // Remembered to tell when the steps have moved on; a new index is the sign that this piece
        // is done.
        const int idx = steps.CurIngredIndex();
        auto* piece = dynamic_cast<YFGameDraggableItem*>(steps.CurMixer());
        ASSERT_NE(piece, nullptr);
        // A piece is disabled while it slides in, and a drag begun then would not pick it up.
        ASSERT_TRUE(WaitFor([&] { return !piece->Disabled; }, 1));
        // The bowl covers x from 550 to 850 and y from 150 to 350, so a release at (450, 120) is
        // clearly outside it.
        rig->Drag(piece->Rect().Position(), {450, 120}, 4);
        ASSERT_TRUE(WaitFor([&] { return steps.CurIngredIndex() != idx; }, 3));
    }
    // Picks the whisk up once it has come in, stirs it over the bowl for a little more than
    // `seconds`, then lets go.
    void Stir(float seconds) {
        auto& whisk = MixGet<Yamble::Food::YFGameMixer>("Mixer/Whisk");
        // The whisk must be at rest first, since the press goes to the position it has at that
        // moment.
        ASSERT_TRUE(WaitFor([&] { return !whisk.IsMoving(); }, 1));
        rig->Send(PointerInput::Kind::Down, whisk.Rect().Position());
        // Even turns go to x = 730 and odd ones to 670, so each move after the first is a stroke
        // of 60 across the middle of the bowl. Without the change of side the whisk would stand
        // still and mix nothing.
        for (int i = 0; i < rig->FramesIn(seconds) + 4; ++i)
            rig->Send(PointerInput::Kind::Move, {i % 2 ? 670.0f : 730.0f, 260});
        rig->Send(PointerInput::Kind::Up, {700, 260});
    }

    std::unique_ptr<FoodRig> rig;
    int ingredDone = 0;
};

TEST_F(MixPageTest, EachIngredientIsNamedByItsInstructionOrByABuiltText) {
    Start({"chocolate", "", {}});
    struct Row {
        const char* text;
        Names sounds;
    };
    // sugar has an instruction; egg, Sugar (not the key "sugar") and baking_soda2 do not.
    const Row rows[] = {{"ADD SUGAR", {"vo_add_sugar"}},
                        {"ADD EGG", {"ding"}},
                        {"ADD SUGAR", {"ding"}},
                        {"ADD BAKING SODA", {"ding"}}};
    // Each turn reads the banner and the sounds before the piece is added, because adding it
    // already brings up the next row's text. "baking_soda2" has to come out as "ADD BAKING SODA",
    // without the underscore and the digit.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Banner(), row.text);
        EXPECT_EQ(Playing(), row.sounds);
        // Silences this row's sound, so that it cannot turn up in the next row's list.
        rig->sfx->StopAllAudio();
        AddOffered();
        // An ASSERT that fails inside AddOffered leaves only that function, so the loop has to
        // stop itself.
        if (HasFatalFailure()) return;
    }
}

TEST_F(MixPageTest, APourTargetFadesInToItsAlphaThenIsDone) {
    Start({"chocolate", "", {}});
    auto& target = MixGet<QDPourTarget>("Bowl/Egg");
    auto& img = MixGet<Engine::Image>("Bowl/Egg");
    EXPECT_FLOAT_EQ(img.color.a, 0);
    AddOffered();  // sugar
    // The egg is dragged by hand because AddOffered would wait for the next piece, and by then the
    // fade would be over.
    auto* egg = dynamic_cast<YFGameDraggableItem*>(MixGet<YFGameIngredSteps>("Steps").CurMixer());
    ASSERT_TRUE(WaitFor([&] { return !egg->Disabled; }, 1));
    rig->Drag(egg->Rect().Position(), {450, 120}, 4);
    Wait(0.5f + 0.25f);  // flown, then half the fade
    // Half of the 0.5 s fade gives half of the final 0.8, so 0.4. The alpha grows by 1.6 a second,
    // so the tolerance of 0.05 allows for about 0.03 s.
    EXPECT_NEAR(img.color.a, 0.4f, 0.05f);
    EXPECT_FALSE(target.IsDone());
    // Brings the time since the drag to 1.05 s, just past the 0.5 s of flight and the 0.5 s of
    // fading.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(img.color.a, 0.8f);
    EXPECT_TRUE(target.IsDone());
}

TEST_F(MixPageTest, TheHintHandShowsTheDragFromThePiecesToTheBowlOnce) {
    Start({"chocolate", "", {}});
    auto& hand = rig->Get<Engine::Image>("Root/Tutor/Hand");
    EXPECT_TRUE(hand.Object().ActiveSelf());
    // A tolerance is needed at this end because Start has already run a frame; the far end below
    // is compared exactly.
    EXPECT_NEAR(hand.Rect().Position().x, 200, 5) << "from the pieces";
    EXPECT_NEAR(hand.Rect().Position().y, 300, 5);
    Wait(1);
    EXPECT_EQ(hand.Rect().Position(), (Vec2{700, 250}));
    Wait(0.25f);
    EXPECT_FALSE(hand.Object().ActiveSelf());
}

TEST_F(MixPageTest, TheFlavouringBowlSlidesInPoursFromWhereverItIsLetGoAndLeaves) {
    Start({"chocolate", "", {}});
    auto& bowl = MixGet<QDIngredFlavor>("Flavor");
    Engine::SceneObject& flavorIn = Mix("Bowl/FlavorIn");
    ASSERT_TRUE(bowl.IsActive());
    EXPECT_TRUE(bowl.Object().ActiveSelf());
    // The bowl waits 500 to the left of its resting place at (250, 500). At 200 wide its right
    // edge is then at x = -150, off the screen.
    EXPECT_EQ(bowl.Rect().Position(), (Vec2{-250, 500}));
    EXPECT_FALSE(flavorIn.ActiveSelf());
    ASSERT_TRUE(MixGet<Engine::Image>("Flavor/Pour").sprite);
    // The picture comes from the food's id with "_pour" added, inside the resourceFolder of the
    // scene.
    EXPECT_EQ(MixGet<Engine::Image>("Flavor/Pour").sprite->path,
              "sprites/game/mix/flavor/chocolate_pour");
    for (int i = 0; i < 4; ++i) AddOffered();
    ASSERT_TRUE(WaitFor([&] { return Banner() == "ADD THE FLAVOR"; }, 1));
    EXPECT_EQ(ingredDone, 0) << "the flavouring comes first";

    // The slide takes less than a second, so half a second in, the bowl must be strictly between
    // its two ends.
    Wait(0.5f);
    EXPECT_GT(bowl.Rect().Position().x, -250);
    EXPECT_LT(bowl.Rect().Position().x, 250);
    Wait(0.5f);
    EXPECT_EQ(bowl.Rect().Position(), (Vec2{250, 500})) << "lands exactly";

    rig->sfx->StopAllAudio();
    rig->Drag({250, 500}, {100, 100}, 3);  // let go far from the bowl
    Wait(0.5f);
    // The bowl flies to a point 200 above FlavorIn wherever it was dropped, here from (100, 100),
    // and the pouring sound starts on arrival.
    EXPECT_EQ(bowl.Rect().Position(), (flavorIn.rect.Position() + Vec2{0, 200}));
    EXPECT_EQ(Playing(), Names{"pour"});
    rig->Drag(bowl.Rect().Position(), {100, 100}, 3);  // a second release does nothing
    // The drag above was a press, three moves and a release, five frames in all, which are taken
    // off so that the check falls half a second after the pouring began.
    Wait(0.5f - 5 * rig->Dt());
    // The end of the pour: the bowl is tilted by 30 degrees and emptied, the stream is in full
    // view, and the flavouring has appeared in the mixing bowl. The ingredients are not yet
    // reported as done, since the bowl has still to leave.
    EXPECT_FLOAT_EQ(Mix("Flavor/Bowl").rect.localEulerAngles.z, 30);
    EXPECT_FLOAT_EQ(MixGet<Engine::Image>("Flavor/Bowl/Flavor").color.a, 0);
    EXPECT_FLOAT_EQ(MixGet<Engine::Image>("Flavor/Pour").color.a, 1);
    EXPECT_TRUE(flavorIn.ActiveSelf());
    EXPECT_FLOAT_EQ(MixGet<Engine::Image>("Bowl/FlavorIn").color.a, 1);
    EXPECT_EQ(ingredDone, 0);

    Wait(0.5f);
    EXPECT_EQ(bowl.Rect().Position(), (Vec2{-250, 500}));
    EXPECT_FALSE(bowl.Object().ActiveSelf());
    EXPECT_EQ(ingredDone, 1);
    EXPECT_EQ(Banner(), "MIX IT ALL UP");
    EXPECT_TRUE(flavorIn.ActiveSelf()) << "the flavouring stays on the batter";
    // Two more seconds would bring out a second report, for instance one set off by the repeated
    // release.
    Wait(2);
    EXPECT_EQ(ingredDone, 1);
}

TEST_F(MixPageTest, TheBowlHeldWhileSlidingInStaysUnderTheFingerThenPours) {
    Start({"chocolate", "", {}});
    auto& bowl = MixGet<QDIngredFlavor>("Flavor");
    for (int i = 0; i < 4; ++i) AddOffered();
    ASSERT_TRUE(WaitFor([&] { return Banner() == "ADD THE FLAVOR"; }, 1));
    Wait(0.3f);
    const Vec2 at = bowl.Rect().Position();
    // A press with no move after it: the touch alone has to end the slide, or the bowl would
    // travel on to x = 250 under the finger.
    rig->Send(PointerInput::Kind::Down, at);
    Wait(0.3f);
    EXPECT_EQ(bowl.Rect().Position(), at) << "the slide let go of it";
    rig->Send(PointerInput::Kind::Up, at);
    // Half a second of flight, then a quarter into the pour, when the bowl still hangs above the
    // batter.
    Wait(0.5f + 0.25f);
    EXPECT_EQ(bowl.Rect().Position(), (Mix("Bowl/FlavorIn").rect.Position() + Vec2{0, 200}));
}

TEST_F(MixPageTest, VanillaHasNoFlavourStepAndStirringTheBatterMovesOn) {
    Start({"vanilla", "", {}});
    auto& bowl = MixGet<QDIngredFlavor>("Flavor");
    EXPECT_FALSE(bowl.IsActive());
    EXPECT_FALSE(bowl.Object().ActiveSelf());
    // Vanilla lists two ingredients, so two of the scene's four pieces are enough.
    AddOffered();
    AddOffered();  // the last one: its bar step takes 0.5 s
    // Checks both sides of the half second: three frames before it nothing is reported, and four
    // frames later, one past it, the report has come exactly once.
    Wait(0.5f - 3 * rig->Dt());
    EXPECT_EQ(ingredDone, 0);
    Wait(4 * rig->Dt());
    EXPECT_EQ(ingredDone, 1);
    EXPECT_EQ(Banner(), "MIX IT ALL UP");
    EXPECT_FALSE(bowl.Object().ActiveSelf());

    // One stir of a little over a second must leave the page where it is. The progress is kept
    // when the whisk is let go, so a second one finishes the mixing.
    Stir(1);
    EXPECT_EQ(rig->gc->CurPageIndex(), 0) << "half mixed";

    Stir(1);
    EXPECT_EQ(rig->gc->CurPageIndex(), 1);
    EXPECT_EQ(rig->gc->CurPage()->id, "chill");
}

TEST_F(MixPageTest, AFlavourWithoutPicturesHasNoRecipeCardAndNoFlavouring) {
    // There are no sprites under this id, so neither the card nor the flavouring bowl has anything
    // to show.
    Start({"plain", "", {}});
    EXPECT_FALSE(Mix("Info").ActiveSelf());
    EXPECT_FALSE(Mix("Flavor").ActiveSelf());
    // All four pieces of the scene are needed here, and the report then follows without the
    // flavour banner's step in between.
    for (int i = 0; i < 4; ++i) AddOffered();
    EXPECT_TRUE(WaitFor([&] { return ingredDone == 1; }, 1));
}

TEST_F(MixPageTest, ClosingTheRecipeCardTwiceQuicklyFadesItOnce) {
    Start({"chocolate", "", {}});
    auto& info = MixGet<QDIngredsInfo>("Info");
    auto& group = MixGet<Engine::CanvasGroup>("Info");
    ASSERT_TRUE(info.Object().ActiveSelf());
    ASSERT_TRUE(MixGet<Engine::Image>("Info").sprite);
    EXPECT_EQ(MixGet<Engine::Image>("Info").sprite->path, "sprites/game/mix/info/chocolate");
    Wait(1);
    rig->sfx->StopAllAudio();
    // The card's upper right corner is at (900 + 220, 560 + 75) = (1120, 635), and the close
    // control sits 40 in from both edges, at (1080, 595).
    Tap({1080, 595});
    EXPECT_EQ(Playing(), Names{"tap"});
    EXPECT_TRUE(info.IsTransitioning());
    Wait(0.2f);
    // Kept to compare with after the second tap: a fade begun again would jump back towards 1,
    // while one that carries on is lower than this.
    const float alpha = group.alpha;
    EXPECT_LT(alpha, 0.7f);
    Tap({1080, 595});
    EXPECT_LT(group.alpha, alpha) << "not restarted from 1";
    // The first tap's sound has ended by now, so any sound in the list would come from the second
    // tap.
    EXPECT_TRUE(Playing().empty()) << "no second tap sound";
    Wait(0.3f);
    EXPECT_FALSE(info.Object().ActiveSelf());
    EXPECT_FALSE(info.IsTransitioning());
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

TEST_F(MixPageTest, TheSkipControlAsksForOneInterstitialAndMovesOnAtOnce) {
    struct Case {
        const char* name;
        MixSetup setup;
        int page;
        std::vector<bool> shows;  // false: shown without a completion
    };
    const std::string toDecor = R"(, "skipToPageIdx": 6)";
    // The first case leaves skipToPageIdx out and so shows its default, page 5. In `shows`,
    // {false} stands for one request without a completion and {} for none; the page turns either
    // way.
    const Case cases[] = {
        {"as written", {"chocolate", "", {AdSystem(true)}}, 5, {false}},
        {"to decorating", {"chocolate", toDecor, {AdSystem(true)}}, 6, {false}},
        {"no ad loaded", {"chocolate", toDecor, {AdSystem(false)}}, 6, {}},
        {"no ad system", {"chocolate", toDecor, {}}, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.setup);
        Wait(1);
        rig->sfx->StopAllAudio();
        Tap({1080, 60});
        // Checked straight after the tap, with no waiting: the slot does not run completions, so
        // the page cannot have depended on one.
        EXPECT_EQ(rig->gc->CurPageIndex(), c.page);
        EXPECT_EQ(Playing(), Names{"tap"});
        Wait(0.2f);
        // A second request would make the list two long, and a second skip could move the page
        // index on.
        Tap({1080, 60});  // again while the page fades out
        EXPECT_EQ(g_adShows, c.shows);
        EXPECT_EQ(rig->gc->CurPageIndex(), c.page);
        Wait(0.8f);
        EXPECT_FALSE(rig->Find("Root/Pages/Mix").ActiveSelf());
    }
}

}  // namespace

namespace {

TEST(MixPageCheck, AMissingPieceAndASkipPastTheLastPageAreProblems) {
    FoodContent content(kIngreds);
    Engine::Log log;
    // The problems are expected, so they are kept off the console and compared as a list below.
    log.SetEcho(false);
    Engine::Resources resources(content.Dir(), log);
    const std::string file = "scenes/Game.scene.json";
    // The sound scene comes first: with 6, the last valid index, it must give no problems, so that
    // those found below come from the two changes alone.
    const GameSetup ok{Scene(R"(, "skipToPageIdx": 6)"), "", kIngreds};
    EXPECT_EQ(Engine::CheckSceneText(file, GameScene(ok), &resources), Names{});
    std::string scene = Scene(R"(, "skipToPageIdx": 7)");
    const std::string flavor = R"("flavor": "@Root/Pages/Mix/Flavor",)";
    // erase throws when the position is npos, so a change to the wording in Scene() is reported
    // here as a plain failure.
    ASSERT_NE(scene.find(flavor), std::string::npos);
    scene.erase(scene.find(flavor), flavor.size());  // the page without its flavouring bowl
    const GameSetup broken{scene, "", kIngreds};
    const std::string at = file + ": Root/Pages/Mix: QDPageMix.";
    // Both problems must be found in one pass, in this order. With seven pages the indexes run
    // from 0 to 6, which makes 7 the first one that is too large.
    EXPECT_EQ(
        Engine::CheckSceneText(file, GameScene(broken), &resources),
        (Names{at + "flavor: not set", at + "skipToPageIdx: no page at 7: the game has 7 pages"}));
}

}  // namespace

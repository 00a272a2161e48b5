// The jelly page through real taps and drags: the question and its two answers, the choice
// of a jelly, the fly-in of jar and injector, drawing up, and filling the holes in order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "JellyRig.h"
#include "engine/scene/SceneChecker.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace {

using namespace JellyTesting;
using Yamble::Ads::AdType;

TEST(JellyPage, OpensOnTheQuestionWithItsOwnFirstBackgroundAndEverythingElseAway) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    EXPECT_EQ(rig.Banner(), "FILL THEM WITH JELLY?");
    EXPECT_TRUE(rig.IsPlaying("vo_fill_jelly"));
    // The page's id names a picture too; the page's own first one wins.
    EXPECT_EQ(rig.BgSprite(), "sprites/bg/jelly1");
    EXPECT_TRUE(rig.Find("Jelly/Confirm").ActiveSelf());
    EXPECT_FALSE(rig.Find("Jelly/Panel").ActiveSelf());
    EXPECT_FALSE(rig.Find("Jelly/Inject").ActiveSelf());
    // Out of sight on opposite sides, by the page's offset.
    EXPECT_EQ(rig.Find("Jelly/Suck/Jar").rect.anchoredPosition, (kJarRest + Vec2{600, 0}));
    EXPECT_EQ(rig.Injector().Rect().anchoredPosition, (kInjectorRest - Vec2{600, 0}));
}

// No asks for one interstitial, without waiting for it, and moves on once; further taps
// while the question fades out answer nothing.
TEST(JellyPage, DecliningRequestsOneInterstitialAndAdvancesOnePage) {
    struct Case {
        const char* name;
        bool withAds;
        std::vector<AdRequest> requests;
    };
    const Case cases[] = {{"with the ad system", true, {{AdType::Interstitial, false}}},
                          {"without one", false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JellyRig rig({}, c.withAds);
        ASSERT_TRUE(rig.loaded);
        rig.Wait(0.9f);
        rig.rig->sfx->StopAllAudio();
        rig.Tap(kNo);
        EXPECT_EQ(AdRequests(), c.requests);
        EXPECT_EQ(rig.pages, (Names{"jelly", "decor"}));
        EXPECT_EQ(rig.Playing(), Names{"tap"});
        rig.Wait(0.2f);
        rig.Tap(kNo);
        rig.Tap(kYes);
        rig.Wait(1);
        EXPECT_EQ(AdRequests(), c.requests);
        EXPECT_EQ(rig.pages, (Names{"jelly", "decor"}));
        EXPECT_EQ(rig.PageIndex(), 1);
        EXPECT_FALSE(rig.Find("Jelly/Panel").ActiveSelf());
        EXPECT_FALSE(rig.Find("Jelly").ActiveSelf());  // faded out
    }
}

TEST(JellyPage, AcceptingShowsTheChoicePanelWhileTheQuestionFadesOut) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.Wait(0.9f);
    rig.rig->sfx->StopAllAudio();
    rig.Tap(kYes);
    EXPECT_TRUE(rig.Find("Jelly/Panel").ActiveSelf());
    EXPECT_EQ(rig.Banner(), "PICK A JELLY");
    EXPECT_EQ(rig.Playing(), (Names{"tap", "vo_select_jelly"}));
    auto& question = rig.Get<Engine::CanvasGroup>("Jelly/Confirm");
    EXPECT_LT(question.alpha, 1);
    rig.Tap(kNo);  // still there, fading: not an answer any more
    rig.Wait(0.5f);
    EXPECT_FALSE(rig.Find("Jelly/Confirm").ActiveSelf());
    EXPECT_TRUE(AdRequests().empty());
    EXPECT_EQ(rig.PageIndex(), 0);
}

// Each list finds its model for the button's id trimmed and lower-cased; a kind no list
// knows keeps every designer picture.
struct ChoiceCase {
    const char* name;
    int button;
    const char* id;    // as the button names it
    const char* kind;  // the pictures' name, or none
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class JellyChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(JellyChoiceTest, EveryListShowsTheChosenKind) {
    const ChoiceCase& c = GetParam();
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.Tap(kYes);
    rig.Wait(0.1f);
    rig.Tap(ButtonPos(c.button));
    EXPECT_EQ(rig.Page().SelectedJelly, c.id);
    const std::string kind = c.kind ? c.kind : "lemon";
    const std::string folder = "sprites/game/jelly/";
    EXPECT_EQ(rig.Sprite("Jelly/Suck/Injector/Fill"), folder + "fill/" + kind);
    EXPECT_EQ(rig.Sprite("Jelly/Suck/Jar/Content"), folder + "jar_fill/" + kind);
    rig.Wait(1.1f);
    rig.Tap(rig.Injector().imgPuller->Rect().Position());
    rig.Wait(1.1f);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(rig.Sprite("Jelly/Inject/Hole" + std::to_string(i)),
                  c.kind ? folder + "drop/" + kind : folder + "hole");
}

INSTANTIATE_TEST_SUITE_P(Ids, JellyChoiceTest,
                         testing::Values(ChoiceCase{"AsStored", 0, "strawberry", "strawberry"},
                                         ChoiceCase{"BlanksAndCapitals", 1, " Custard ", "custard"},
                                         ChoiceCase{"UnknownKind", 2, "mango", nullptr}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(JellyPage, TheChoiceFadesThePanelAndASecondChoiceCountsNot) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.Tap(kYes);
    rig.Wait(0.6f);
    rig.Tap(ButtonPos(1));
    auto& panel = rig.Get<Engine::CanvasGroup>("Jelly/Panel");
    EXPECT_LT(panel.alpha, 1);
    rig.Wait(0.2f);
    rig.Tap(ButtonPos(0));  // while it fades out
    EXPECT_EQ(rig.Page().SelectedJelly, " Custard ");
    rig.Wait(0.3f);
    EXPECT_FALSE(rig.Find("Jelly/Panel").ActiveSelf());
    rig.Wait(0.5f);  // the fly-in was not started again: it has landed
    EXPECT_EQ(rig.Injector().Rect().anchoredPosition, kInjectorRest);
}

// Both fly in along their arcs, the jar from the page's offset and the injector from its
// mirror point, and land on their resting places; then a ding and the hand on the plunger.
TEST(JellyPage, TheJarAndTheInjectorArcsLandOnTheirRestingPlaces) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.Tap(kYes);
    rig.Wait(0.6f);
    rig.rig->sfx->StopAllAudio();
    rig.Tap(ButtonPos(0));  // the fly-in has made its first step
    auto& jar = rig.Find("Jelly/Suck/Jar").rect;
    auto& injector = rig.Injector().Rect();
    const Vec2 from{600, 0};
    const Vec2 lift{50, 100};
    const Vec2 c1 = from + (kJarRest - from) * 0.9f + lift;
    const Vec2 c2 = from + (kInjectorRest - from) * 0.9f + lift;
    using Yamble::Tween::YBezierCurve;
    for (int step = 1; step <= rig.rig->FramesIn(1); ++step) {
        SCOPED_TRACE(step);
        const float t = float(step) * rig.rig->Dt();
        EXPECT_LT(
            Vec2::Distance(jar.anchoredPosition, YBezierCurve::Quadratic(from, c1, kJarRest, t)),
            0.5f);
        EXPECT_LT(Vec2::Distance(injector.anchoredPosition,
                                 YBezierCurve::Quadratic(-from, -c2, kInjectorRest, t)),
                  0.5f);
        rig.Frames(1);
    }
    rig.Frames(1);
    EXPECT_EQ(jar.anchoredPosition, kJarRest);
    EXPECT_EQ(injector.anchoredPosition, kInjectorRest);
    EXPECT_TRUE(rig.IsPlaying("ding"));
    EXPECT_TRUE(rig.Hand().ActiveSelf());
    EXPECT_EQ(rig.Hand().rect.Position(), rig.Injector().imgPuller->Rect().Position());
}

// The plunger rises and the barrel fills while the injector throbs; then the inject stage
// comes in: its background, its banner, the injector flying to its parking place and the
// hand showing the way to the first hole. The plunger draws up once, and the injector stays
// put until then.
TEST(JellyPage, DrawingUpOnceStartsTheInjectStage) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    auto& inj = rig.Injector();
    int sucked = 0;
    inj.OnSuckDone.Add([&] { ++sucked; });
    rig.ChooseJelly(0);
    rig.Drag(rig.InjectorPos(), {800, 500});
    EXPECT_EQ(rig.InjectorPos(), kInjectorRest) << "not draggable before the inject stage";

    const Vec2 plunger = inj.imgPuller->Rect().Position();
    rig.Tap(plunger);
    EXPECT_TRUE(rig.IsPlaying("suck"));
    rig.Wait(0.3f);
    EXPECT_LT(rig.Hand().GetComponent<Engine::Image>()->color.a, 1);  // hiding
    EXPECT_NE(inj.Rect().localScale.x, 1);                            // throbbing
    rig.Wait(0.2f);
    auto& fill = rig.Get<Engine::Image>("Jelly/Suck/Injector/Fill");
    EXPECT_NEAR(fill.fillAmount, 0.5f, 0.03f);
    EXPECT_NEAR(inj.imgPuller->Rect().anchoredPosition.y, 200 + 30, 2);
    rig.Tap(inj.imgPuller->Rect().Position());  // again, while drawing up
    EXPECT_GT(fill.fillAmount, 0.5f);
    rig.Wait(0.5f);
    EXPECT_EQ(sucked, 1);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);
    EXPECT_FLOAT_EQ(inj.imgPuller->Rect().anchoredPosition.y, 200 + 60);
    EXPECT_TRUE(rig.IsPlaying("bonus"));
    EXPECT_EQ(rig.Banner(), "FILL THE DONUTS");
    EXPECT_EQ(rig.BgSprite(), "sprites/bg/jelly2");
    EXPECT_TRUE(rig.Find("Jelly/Inject").ActiveSelf());
    EXPECT_FALSE(rig.Hole(0).ActiveSelf());
    EXPECT_TRUE(rig.Find("Jelly/Suck").ActiveSelf());
    EXPECT_TRUE(inj.Disabled);

    rig.Wait(1.05f);
    EXPECT_EQ(inj.Object().Parent(), &rig.Find("Jelly/Inject/Park"));
    EXPECT_EQ(rig.InjectorPos(), kPark);
    EXPECT_FLOAT_EQ(inj.Rect().localScale.x, 0.8f);
    EXPECT_FLOAT_EQ(inj.Rect().localScale.y, 0.8f);
    EXPECT_FALSE(inj.Disabled);
    EXPECT_FALSE(rig.Find("Jelly/Suck").ActiveSelf());
    EXPECT_TRUE(rig.Hand().ActiveSelf());
    rig.Wait(1);
    EXPECT_EQ(rig.Hand().rect.Position(), HolePos(0));
    rig.Wait(0.3f);
    EXPECT_FALSE(rig.Hand().ActiveSelf());

    rig.Tap(inj.imgPuller->Rect().Position());  // full: nothing more
    rig.Wait(2.5f);
    EXPECT_EQ(sucked, 1);
    EXPECT_EQ(rig.InjectorPos(), kPark);
}

// A plunger pulled while the injector still flies in draws up at once, and the hand that
// would have shown the plunger stays away.
TEST(JellyPage, APlungerPulledOnTheWayInDrawsUpWithoutAHint) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.Tap(kYes);
    rig.Wait(0.6f);
    rig.Tap(ButtonPos(0));
    rig.Wait(0.7f);
    rig.Tap(rig.Injector().imgPuller->Rect().Position());
    EXPECT_TRUE(rig.Injector().HasSucked());
    rig.Wait(0.5f);  // the fly-in has landed
    EXPECT_EQ(rig.Injector().Rect().anchoredPosition, kInjectorRest);
    EXPECT_FALSE(rig.Hand().ActiveSelf());
    rig.Wait(0.6f);
    EXPECT_TRUE(rig.Find("Jelly/Inject").ActiveSelf());
}

// Two releases fill the two holes in list order, the needle tip on each; the page moves on
// once the injector has parked after the second, and a release then does nothing.
TEST(JellyPage, TwoReleasesFillTheHolesInOrderAndThePageChangesAfterParking) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.DrawUp(0);
    auto& inj = rig.Injector();
    for (int hole = 0; hole < 2; ++hole) {
        SCOPED_TRACE(hole);
        rig.Drag(kPark, {500, 450});
        EXPECT_TRUE(inj.Disabled);
        int frames = 0;
        while (!rig.Hole(hole).ActiveSelf() && frames < 60) {
            rig.Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, rig.rig->FramesIn(0.5f), 2);
        EXPECT_EQ(inj.TipPosition(), HolePos(hole));
        EXPECT_EQ(rig.Inject().CurFilledHole(), hole + 1);
        EXPECT_FALSE(inj.Disabled);
        EXPECT_TRUE(rig.IsPlaying("inject"));
        EXPECT_GE(rig.rig->ActiveParticles("Sparkle"), 1);
        EXPECT_EQ(rig.PageIndex(), 0) << "not at the fill";
        if (hole == 0) {
            EXPECT_FALSE(rig.Hole(1).ActiveSelf());
        }
        frames = 0;
        while (rig.InjectorPos() != kPark && frames < 60) {
            rig.Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames, rig.rig->FramesIn(0.5f), 2);
    }
    EXPECT_EQ(rig.pages, (Names{"jelly", "decor"}));
    rig.Drag(kPark, {500, 450});  // every hole is filled
    rig.Wait(1.5f);
    EXPECT_EQ(rig.pages, (Names{"jelly", "decor"}));
    EXPECT_TRUE(rig.Hole(0).ActiveSelf());
    EXPECT_TRUE(rig.Hole(1).ActiveSelf());
}

// A release while the injector flies to a hole finds it not draggable: nothing happens;
// the next release, once it can be dragged again, fills the next hole.
TEST(JellyPage, AReleaseDuringAnInjectionDoesNothing) {
    JellyRig rig;
    ASSERT_TRUE(rig.loaded);
    rig.DrawUp(0);
    rig.Drag(kPark, {500, 450});
    rig.Wait(0.15f);
    rig.Drag(rig.InjectorPos(), {900, 150});
    rig.Wait(0.3f);
    EXPECT_TRUE(rig.Hole(0).ActiveSelf());
    EXPECT_EQ(rig.Inject().CurFilledHole(), 1);
    rig.Wait(0.6f);
    EXPECT_FALSE(rig.Hole(1).ActiveSelf());
    EXPECT_EQ(rig.InjectorPos(), kPark);
    rig.Drag(kPark, {700, 450});
    rig.Wait(0.55f);
    EXPECT_TRUE(rig.Hole(1).ActiveSelf());
    rig.Wait(0.55f);
    EXPECT_EQ(rig.PageIndex(), 1);
}

JellySetup NoHoles() {
    JellySetup setup;
    setup.holes = 0;
    return setup;
}

TEST(JellyPage, WithoutHolesTheInjectStageEndsThePageWithALogLine) {
    JellyRig rig(NoHoles());
    ASSERT_TRUE(rig.loaded);
    rig.DrawUp(0);
    EXPECT_EQ(rig.pages, (Names{"jelly", "decor"}));
    EXPECT_EQ(rig.rig->CountErrors("Root/Pages/Jelly/Inject (QDSubPageInjectJelly): no holes "
                                   "to fill: the page moves on"),
              1);
}

TEST(JellyPageCheck, NoHolesAndAKindWithoutPicturesAreProblems) {
    Testing::HeadlessRun run;
    const std::string file = "scenes/Game.scene.json";
    const std::string scene = FoodTesting::GameScene({Scene(NoHoles()), "", ""});
    const std::string page = file + ": Root/Pages/Jelly: QDPageFillJelly";
    EXPECT_EQ(Engine::CheckSceneText(file, scene, &run.rt.resources),
              (Names{page + ".injector.jellies: no picture for the panel's jelly \"mango\"",
                     page + ".jar.jellies: no picture for the panel's jelly \"mango\"",
                     page + ".pageInject.drops: no picture for the panel's jelly \"mango\"",
                     file + ": Root/Pages/Jelly/Inject: QDSubPageInjectJelly.holes: no holes to "
                            "fill: the page could never end"}));
}

TEST(JellyPageCheck, APageWithoutItsPiecesIsAProblemAndSaysSoInPlay) {
    Testing::HeadlessRun run;
    const std::string pages = R"(
      { "name": "Jelly", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageFillJelly" }] },
      { "name": "Panel", "components": [{ "type": "QDSelectJelly" }] },
      { "name": "Inject", "components": [{ "type": "QDSubPageInjectJelly" }] },
      { "name": "Injector", "components": [{ "type": "QDJellyInjector" }] })";
    const std::string file = "scenes/Game.scene.json";
    const std::string page = file + ": Root/Jelly: QDPageFillJelly.";
    Names expected;
    for (const char* field : {"bgHandler", "suckJellyGroup", "selectJelly", "injector", "jar",
                              "pageInject", "fingerTutor", "instructions", "confirmScreen"})
        expected.push_back(page + field + ": not set");
    expected.push_back(file +
                       ": Root/Panel: QDSelectJelly.jellyButtons: no jelly to choose: the page "
                       "could never end");
    const std::string sub = file + ": Root/Inject: QDSubPageInjectJelly.";
    expected.push_back(sub + "holes: no holes to fill: the page could never end");
    expected.push_back(sub + "injector: not set");
    expected.push_back(sub + "injectorArea: not set");
    expected.push_back(file +
                       ": Root/Injector: QDJellyInjector.btnSuck: not set: the jelly could never "
                       "be drawn up");
    EXPECT_EQ(
        Engine::CheckSceneText(file, FoodTesting::GameScene({pages, "", ""}), &run.rt.resources),
        expected);

    FoodTesting::FoodRig rig({pages, "", ""});
    ASSERT_TRUE(rig.loaded);
    rig.Frames(2);
    for (const char* piece : {"confirmScreen", "selectJelly", "injector"})
        EXPECT_EQ(rig.CountErrors(std::string("Root/Jelly (QDPageFillJelly): no ") + piece +
                                  ": the page can never end"),
                  1)
            << piece;
}

}  // namespace

// The engine object every scene shares: the first scene makes it from its template, later
// scenes that name the same template leave it alone, music follows the scenes, and the way
// out of the game goes through the scene loader.
#include <gtest/gtest.h>

#include "ShellRig.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/dunkora/DKSystem.h"
#include "quendle/food/Flavors.h"
#include "quendle/food/QDGameController.h"
#include "yamble/tasks/YCoreExt.h"

using Quendle::Food::QDGameController;
using Quendle::Food::QDSystem;
using Testing::ShellRun;

namespace {

// Looks at root objects only; one of that name deeper in the tree is not counted.
std::size_t RootsNamed(const Engine::Scene& scene, const std::string& name) {
    std::size_t n = 0;
    for (auto& root : scene.Roots()) n += root->name == name;
    return n;
}

// Searches the active scene, so the pointer must be fetched again after every scene change. Null
// when the scene has no controller.
QDGameController* Controller(ShellRun& run) {
    return run.rt.scenes.Active().FindComponent<QDGameController>();
}

}  // namespace

TEST(EngineTemplate, TheFirstSceneMakesTheEngineAndALaterSceneThatNamesItKeepsIt) {
    ShellRun run;
    run.Start("Menu");
    Yamble::Core::NoxEngine* engine = ShellRun::Engine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->Systems().size(), engine->m_systemTemplates.size());  // one per template
    ASSERT_NE(ShellRun::Loader(), nullptr);
    EXPECT_NE(ShellRun::System<Quendle::Dunkora::DKSystem>(), nullptr);
    auto* ads = ShellRun::System<Quendle::Ads::QDAdsSystem>();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->Show(Yamble::Ads::AdType::Interstitial, [] {}));  // no provider
    // The first scene was loaded straight through the runtime and not through the loader, so its
    // overlay was never raised.
    EXPECT_FALSE(ShellRun::Loader()->Object().ActiveSelf());
    EXPECT_EQ(ShellRun::Music(), "menu");
    // A copy of the pointers, to compare with after the switch: equal lists mean the same system
    // objects in the same order, not new ones of the same types.
    const std::vector<Yamble::Core::ISystem*> systems = engine->Systems();

    Yamble::Core::YCoreExt::LoadScene(*ShellRun::Loader(), "Game");
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Game"; }));
    // The overlay hides the switch and outlives the scene it hid.
    EXPECT_TRUE(ShellRun::Loader()->Object().ActiveSelf());
    // Still fully opaque in the frame in which the new scene becomes active; the fade-out comes
    // afterwards.
    EXPECT_EQ(ShellRun::Loader()->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(ShellRun::Engine(), engine);
    EXPECT_EQ(engine->Systems(), systems);
    // One engine among the persistent objects and none in the scene itself: Game names the
    // template too, but no second engine was made from it.
    EXPECT_EQ(RootsNamed(run.rt.scenes.Persistent(), "Engine"), 1u);
    EXPECT_EQ(RootsNamed(run.rt.scenes.Active(), "Engine"), 0u);
    EXPECT_EQ(ShellRun::Music(), "kitchen1");
    // A tight limit of 40 frames in place of the default 600, so a fade-out that drags on fails.
    EXPECT_TRUE(run.FramesUntil([] { return !ShellRun::Loader()->Object().ActiveSelf(); }, 40));

    // The game's two loops take turns.
    EXPECT_TRUE(run.FramesUntil([] { return ShellRun::Music() == "kitchen2"; }, 60 * 20));
    EXPECT_TRUE(run.rt.log.Errors().empty()) << run.rt.log.Errors().front();
}

TEST(EngineTemplate, MakeMoreSaysSoAndLeavesThroughTheSceneLoader) {
    ShellRun run;
    run.Start("Game");
    run.Frames(1);  // the starter sets the controller up
    QDGameController* controller = Controller(run);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(ShellRun::Music(), "kitchen1");

    controller->ToPrevScene();
    // Checked without running a frame: the voice and the overlay both start within the call
    // itself.
    EXPECT_TRUE(ShellRun::Manager<Yamble::Audio::YSfxManager>()->IsSoundPlaying("vo_make_more"));
    EXPECT_TRUE(ShellRun::Loader()->Object().ActiveSelf());
    // Long enough for a switch without a fade to have happened, since a plain load takes a single
    // frame.
    run.Seconds(0.3f);
    EXPECT_EQ(run.SceneName(), "Game");  // still fading in
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Menu"; }));
    EXPECT_EQ(ShellRun::Music(), "menu");
    EXPECT_EQ(RootsNamed(run.rt.scenes.Persistent(), "Engine"), 1u);
}

// Runs on a bare HeadlessRun with no engine template, so there is no loader to find. The inline
// scene holds just a starter and the controller it sets up.
TEST(EngineTemplate, AGameControllerWithoutASceneLoaderSaysSoAndStays) {
    Testing::HeadlessRun run;
    ASSERT_TRUE(run.Load("Game", R"({"format": 1, "objects": [
      { "name": "Starter", "components": [{ "type": "SceneStarter", "m_sceneControllerObjs": ["@Game"] }] },
      { "name": "Game", "components": [{ "type": "QDGameController", "rootObject": "@Game",
                                         "prevSceneId": "Menu" }] } ]})"));
    run.Frames(1);
    QDGameController* controller = run.rt.scenes.Active().FindComponent<QDGameController>();
    ASSERT_NE(controller, nullptr);
    controller->ToPrevScene();
    // A requested load switches within a frame, so two frames would reveal one.
    run.Frames(2);
    EXPECT_TRUE(run.rt.log.Contains("no scene loader to leave the game with"));
    EXPECT_EQ(run.rt.scenes.Active().Name(), "Game");
}

TEST(EngineTemplate, ADirectStartHandsTheFlavourToTheFirstSceneOnly) {
    ShellRun run;
    // Has to come before the first load, since the flavour is handed over when that scene arrives.
    Quendle::Food::Flavors::SelectOnFirstScene(run.rt, "matcha");
    run.Start("Game");
    run.Frames(1);
    ASSERT_NE(Controller(run), nullptr);
    EXPECT_EQ(Controller(run)->SelectedFood(), "matcha");

    // Later scenes keep whatever the flavour selection chose.
    ShellRun::System<QDSystem>()->SelectedFood = "vanilla";
    Yamble::Core::YCoreExt::LoadScene(*ShellRun::Loader(), "Game");
    // The scene name can't show this switch, as both scenes are "Game", and the old scene has a
    // controller as well. Waiting for the loader to finish makes sure the new one is read.
    ASSERT_TRUE(run.FramesUntil([&] { return !ShellRun::Loader()->IsBusy && Controller(run); }));
    run.Frames(1);
    // "matcha" here would mean that the start option was applied a second time.
    EXPECT_EQ(Controller(run)->SelectedFood(), "vanilla");
}

TEST(EngineTemplate, ADirectStartIntoASceneWithoutTheGameSystemIsLogged) {
    Testing::HeadlessRun run;
    Quendle::Food::Flavors::SelectOnFirstScene(run.rt, "matcha");
    // The load itself must succeed: a flavour that finds no taker costs a log line, not the scene.
    ASSERT_TRUE(run.Load("Showcase", R"({"format": 1, "objects": [{ "name": "Camera" }]})"));
    EXPECT_TRUE(run.rt.log.Contains("--flavor matcha: the scene Showcase has no game system"));
}

// The ingredient stage: steps that offer one piece at a time and fill the bar, the container
// that matches and drops pieces onto its targets, and the curve of a piece's moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoodRig.h"
#include "IngredTestPieces.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Text.h"
#include "yamble/food/YFGameEgg.h"
#include "yamble/food/YFGameIngredContainer.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameProgressBar.h"

namespace {

using Engine::Vec2;
using FoodTesting::FoodRig;
using FoodTesting::GameSetup;
using FoodTesting::Heard;
using FoodTesting::TestTarget;
using Yamble::Food::YFGameEgg;
using Yamble::Food::YFGameIngredContainer;
using Yamble::Food::YFGameIngredSteps;

using Log = std::vector<std::string>;

// Runs the ingredient stage of the game in a scene with a shelf of pieces, a bowl with targets and
// a progress bar. The steps slide a piece in, wait until it reports through IsMixDone, fill the
// bar by one share and offer the next, while the container matches a dragged piece to a target by
// id. Tests of the steps fire IsMixDone directly, and tests of the container send pointer input.
// Events land in the shared Heard() list, which Take() empties. Two tests put the same kind of
// data through the scene checker, which works on the scene text without playing it.
const char* kFoods = R"({ "format": 1, "foods": [
    { "id": "cake", "ingreds": [{ "id": "Sugar" }, { "id": "salt " }, { "id": "flour" }] },
    { "id": "eggs", "ingreds": [{ "id": "egg" }, { "id": "egg" }] },
    { "id": "empty", "ingreds": [] },
    { "id": "typo", "ingreds": [{ "id": "Sugar" }, { "id": "flou2" }, { "id": "salt" }] },
    { "id": "typos", "ingreds": [{ "id": "flou2" }, { "id": "Sugar" }, { "id": "pepper2" }] },
    { "id": "pepper", "ingreds": [{ "id": "Sugar" }, { "id": "pepper" }] } ] })";

// The name is used for the object and again in the rectCollider path, so a piece must sit directly
// below Root/Steps. The id is separate because two pieces may share one and because its case may
// differ from the food's.
std::string Piece(const std::string& name, const std::string& id) {
    return R"({ "name": ")" + name + R"(", "rect": { "sizeDelta": [80, 80] },
        "components": [{ "type": "Image" }, { "type": "YFGameEgg", "id": ")" +
           id + R"(", "rectCollider": "@Root/Steps/)" + name + R"(", "crackPos": [300, -200] }] })";
}

// The bowl sits at (568, 200); waiting pieces are parked 400 to the left of the shelf at
// (200, 400). Two targets take sugar and salt, after any the test puts first. `others` are more
// objects under the root.
std::string Scene(const std::string& pieces, const std::string& firstTargets = "",
                  const std::string& others = "") {
    // The two optional parts follow different comma rules. `firstTargets` is pasted straight in
    // front of Sugar and has to end with a comma, while `others` gets its comma here and must not
    // start with one.
    return std::string(R"(
      { "name": "Bar", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 600], "sizeDelta": [300, 20] },
        "components": [{ "type": "YFGameProgressBar", "imgProgress": "@Root/Bar/Fill" }],
        "children": [{ "name": "Fill", "rect": { "sizeDelta": [300, 20] },
            "components": [{ "type": "Image", "imageType": 3, "fillAmount": 0 }] }] },
      { "name": "Bowl", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 200], "sizeDelta": [200, 150] },
        "components": [{ "type": "YFGameIngredContainer", "imgArrowIndicator": "@Root/Bowl/Arrow",
            "particleIngredDoneId": "sparkle" }],
        "children": [
          { "name": "Arrow", "active": false, "rect": { "anchoredPosition": [0, 120] },
            "components": [{ "type": "Image", "raycastTarget": false }] }, )" +
                       firstTargets + R"(
          { "name": "Sugar", "rect": { "sizeDelta": [200, 150] },
            "components": [{ "type": "TestTarget", "id": " SUGAR ", "rectCollider": "@Root/Bowl/Sugar" }] },
          { "name": "Salt", "rect": { "sizeDelta": [200, 150] },
            "components": [{ "type": "TestTarget", "id": "Salt", "rectCollider": "@Root/Bowl/Salt" }] } ] },
      { "name": "Steps", "rect": { "anchor": [0, 0], "anchoredPosition": [200, 400], "sizeDelta": [100, 100] },
        "components": [{ "type": "YFGameIngredSteps", "progressBar": "@Root/Bar", "hideOffset": [-400, 0] }],
        "children": [ )") +
           pieces + "] }" + (others.empty() ? "" : "," + others);
}

// A piece of the page's own, not one of the steps' mixers.
const std::string kPepperOnThePage = R"({ "name": "Pepper", "rect": { "sizeDelta": [80, 80] },
    "components": [{ "type": "Image" }, { "type": "YFGameDraggableItem", "id": "pepper" }] })";

// The order differs from the cake's sugar, salt, flour, so an offer in the right turn shows that
// pieces are found by id and not by position. Sugar's place in the middle, sibling index 1, is
// also what the drawing order test relies on.
const std::string kCakePieces =
    Piece("Flour", "flour") + "," + Piece("Sugar", "sugar") + "," + Piece("Salt", "SALT");

class IngredTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { Engine::ComponentTypes::Register<TestTarget>("TestTarget"); }
    void Start(const std::string& food, const std::string& pieces = kCakePieces,
               const std::string& others = "", const std::string& firstTargets = "") {
        // Assigning the new rig directly would build it while the old one still exists, since
        // make_unique runs before the old pointer is released.
        rig.reset();  // one run at a time
        rig = std::make_unique<FoodRig>(GameSetup{Scene(pieces, firstTargets, others),
                                                  R"("defaultFoodId": ")" + food + "\"", kFoods});
        ASSERT_TRUE(rig->loaded);
        steps = &rig->Get<YFGameIngredSteps>("Root/Steps");
        container = &rig->Get<YFGameIngredContainer>("Root/Bowl");
        // Hooked up before the first frame, because the first ingredient is offered in that frame.
        steps->OnShowIngred.Add([](const std::string& id) { Heard().push_back("offer " + id); });
        steps->OnDone.Add([] { Heard().push_back("steps done"); });
        rig->Frames(1);
    }
    YFGameEgg& Egg(const std::string& name) { return rig->Get<YFGameEgg>("Root/Steps/" + name); }
    // Positions are relative to the shelf: {0, 0} is a piece on offer, {-400, 0} a parked one and
    // {400, 0} one that has left.
    Vec2 Anchored(const std::string& name) { return Egg(name).Rect().anchoredPosition; }
    float Fill() { return rig->Get<Yamble::Food::YFGameProgressBar>("Root/Bar").Fill(); }
    Log Take() {
        Log out;
        out.swap(Heard());
        return out;
    }
    // A slide takes 0.5 s, with two frames of slack. The bar's fill takes equally long, so this
    // also waits for a fill that began at the same moment.
    void Slide() { rig->Frames(rig->FramesIn(0.5f) + 2); }

    std::unique_ptr<FoodRig> rig;
    // Both point into the scene of the current rig, so they are valid until the next Start()
    // replaces it.
    YFGameIngredSteps* steps = nullptr;
    YFGameIngredContainer* container = nullptr;
};

void ExpectAt(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(IngredTest, OffersEachIngredientInTurnAndFinishesOnlyAfterTheLastFill) {
    Start("cake");
    EXPECT_EQ(Take(), (Log{"offer Sugar"}));
    ExpectAt(Anchored("Flour"), {-400, 0}, "waiting pieces are parked");
    EXPECT_TRUE(Egg("Sugar").Disabled) << "not draggable while sliding in";
    Slide();
    ExpectAt(Anchored("Sugar"), {0, 0}, "sugar slid in");
    EXPECT_FALSE(Egg("Sugar").Disabled);

    const std::vector<std::string> order{"Sugar", "Salt", "Flour"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Reports the piece as mixed without dragging it, which keeps the container and its
        // targets out of this test.
        Egg(order[i]).IsMixDone.Next(true);
        // The event passes on the id as the food model spells it, hence "salt " with its space
        // although the piece's id is "SALT". After the last piece nothing is offered and "steps
        // done" is still to come.
        const Log expected =
            i + 1 < order.size() ? Log{"offer " + std::string(i == 0 ? "salt " : "flour")} : Log{};
        EXPECT_EQ(Take(), expected) << order[i];
        rig->Frames(rig->FramesIn(0.25f));
        // Halfway through the fill the bar stands half a share further. For the second piece, i =
        // 1, that is 1.5 / 3 = 0.5.
        EXPECT_NEAR(Fill(), (float(i) + 0.5f) / 3, 0.03f) << "the bar fills over 0.5 s";
        EXPECT_TRUE(Take().empty()) << "not done while the bar fills";
        Slide();
        EXPECT_NEAR(Fill(), float(i + 1) / 3, 1e-5f);
        // The way out mirrors the way in: with a hideOffset of -400 the piece leaves to +400.
        ExpectAt(Anchored(order[i]), {400, 0}, order[i] + " left to the opposite side");
        if (i + 1 < order.size())
            ExpectAt(Anchored(order[i + 1]), {0, 0}, order[i + 1] + " slid in");
    }
    // The log was emptied halfway through the last fill, so this line can only have come while
    // that fill was ending or just after it.
    EXPECT_EQ(Take(), (Log{"steps done"}));
    EXPECT_FALSE(rig->Find("Root/Bar").ActiveSelf());
}

TEST_F(IngredTest, TwoPiecesWithTheSameIdServeTheSameIngredientTwice) {
    Start("eggs", Piece("First", "egg") + "," + Piece("Second", "egg"));
    Slide();
    ExpectAt(Anchored("First"), {0, 0}, "the first egg is offered");
    ExpectAt(Anchored("Second"), {-400, 0}, "the second waits");
    Egg("First").IsMixDone.Next(true);
    Slide();
    ExpectAt(Anchored("Second"), {0, 0}, "the second egg is offered");
    // The cast yields the address of the egg's IIngredMixer part, which can differ from the
    // address of the egg itself. Comparing without it could set two different kinds of pointer
    // side by side.
    EXPECT_EQ(steps->CurMixer(), static_cast<Yamble::Food::IIngredMixer*>(&Egg("Second")));
}

TEST_F(IngredTest, AFoodWithoutIngredientsOffersNothingAndNeverFinishes) {
    Start("empty");
    Slide();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Fill(), 0);
    // The bar is switched off when the steps finish, so its staying active confirms that an empty
    // list does not count as finished.
    EXPECT_TRUE(rig->Find("Root/Bar").ActiveSelf());
}

// An ingredient that nothing could take in used to leave the game offering it for good.
TEST_F(IngredTest, AnIngredientNothingCanTakeInIsSkippedButOneThePageOffersWaits) {
    struct Case {
        const char* food;
        std::string pieces, others;
        std::vector<std::string> reported;  // the pieces that report in, in turn
        Log heard;
        // A skipped ingredient counts towards the bar like a mixed one. "typo" has three
        // ingredients and two reports, yet ends at 1, whereas "cake" stops at 1/3 because salt is
        // still waited for.
        float fill;
        std::vector<std::string> skipped;
    };
    // The salt piece is missing here. The salt target in the bowl alone is enough to keep that
    // ingredient waiting instead of skipped.
    const std::string sugarOnly = Piece("Sugar", "sugar") + "," + Piece("Flour", "flour");
    const Case cases[] = {
        {"typo",
         kCakePieces,
         "",
         {"Sugar", "Salt"},
         {"offer Sugar", "offer salt", "steps done"},
         1,
         {"flou2"}},
        {"typos",
         kCakePieces,
         "",
         {"Sugar"},
         {"offer Sugar", "steps done"},
         1,
         {"flou2", "pepper2"}},
        // No salt piece, but the bowl's salt target still waits for one.
        {"cake", sugarOnly, "", {"Sugar"}, {"offer Sugar", "offer salt "}, 1.0f / 3, {}},
        {"pepper",
         kCakePieces,
         kPepperOnThePage,
         {"Sugar"},
         {"offer Sugar", "offer pepper"},
         0.5f,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        Start(c.food, c.pieces, c.others);
        for (const std::string& name : c.reported) {
            Slide();
            Egg(name).IsMixDone.Next(true);
        }
        // Gives the last fill time to end, as "steps done" comes after it. In the two waiting
        // cases it shows that no skip follows later.
        Slide();
        EXPECT_EQ(Take(), c.heard);
        EXPECT_NEAR(Fill(), c.fill, 1e-5f);
        // The total and the count per id work together: the expected ids were skipped once and no
        // other ingredient was.
        EXPECT_EQ(rig->CountErrors("; skipped"), int(c.skipped.size()));
        for (const std::string& id : c.skipped)
            EXPECT_EQ(rig->CountErrors("ingredient steps Root/Steps: no piece for '" + id +
                                       "' and nothing that takes it in; skipped"),
                      1);
    }
}

// The checker's view of the same data: each food's ingredients against the pieces below the
// steps (or elsewhere under the root) and the targets under the root.
TEST_F(IngredTest, TheCheckerReportsIngredientsThatNoPieceOffersOrNoTargetTakes) {
    struct Case {
        const char* ingreds;
        std::string others;
        std::vector<std::string> problems;  // after "<file>: Root/Steps: YFGameIngredSteps: "
    };
    const std::string food = "food 'f', ingredient ";
    // The scene offers pieces for flour, sugar and salt but has targets for sugar and salt alone.
    // "salt" and "Salt " count as one ingredient used twice, which one piece and one target cannot
    // serve. Pepper has a piece elsewhere on the page, so just its target is reported.
    const Case cases[] = {
        {R"({ "id": "Sugar" }, { "id": "salt" })", "", {}},
        {R"({ "id": "sugar" }, { "id": "flou2" })",
         "",
         {food + "'flou2': no piece with that id below the steps or under Root",
          food + "'flou2': no target with that id under Root"}},
        {R"({ "id": "salt" }, { "id": "Salt " })",
         "",
         {food + "'salt': used 2 times, pieces for it below the steps: 1",
          food + "'salt': used 2 times, targets for it under Root: 1"}},
        {R"({ "id": "pepper" })",
         kPepperOnThePage,
         {food + "'pepper': no target with that id under Root"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ingreds);
        const std::string ingreds =
            std::string(R"({ "format": 1, "foods": [{ "id": "f", "ingreds": [)") + c.ingreds +
            "] }] }";
        // The resources read from this object's directory, so it is declared before them and
        // outlives them.
        FoodTesting::FoodContent content(ingreds);
        Engine::Log log;
        log.SetEcho(false);
        Engine::Resources resources(content.Dir(), log);
        const std::string file = "scenes/Game.scene.json";
        std::vector<std::string> expected;
        for (const std::string& p : c.problems)
            expected.push_back(file + ": Root/Steps: YFGameIngredSteps: " + p);
        const GameSetup setup{Scene(kCakePieces, "", c.others), "", ingreds};
        // Compares the whole list, so an extra problem or a different order fails as well as a
        // missing one.
        EXPECT_EQ(Engine::CheckSceneText(file, FoodTesting::GameScene(setup), &resources),
                  expected);
    }
}

// The reported fault: the shipped game with "flour" misspelt in its food model.
TEST(IngredSteps, TheShippedGameGoesOnPastAMisspeltIngredientThatTheCheckerReports) {
    std::string model = FoodTesting::ReadText("content/assets/food/foodtest.ingreds.json");
    // The 7 characters are the word and its two quotes, which keeps longer ids containing "flour"
    // from matching. If the shipped model had no such id, find would return npos and replace would
    // throw, so the test cannot pass on unchanged data.
    model.replace(model.find("\"flour\""), 7, "\"flou2\"");
    FoodTesting::FoodContent content(model, "food/foodtest");
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources(content.Dir(), log);
    const std::string file = "scenes/FoodTest.scene.json";
    const std::string at = file +
                           ": Canvas/Pages/Mix/Steps: YFGameIngredSteps: food "
                           "'chocolate', ingredient 'flou2': ";
    // The same fault is looked at from two sides: first the checker reports it from the text, then
    // the game is run with it below.
    EXPECT_EQ(Engine::CheckSceneText(file, FoodTesting::ReadText("content/" + file), &resources),
              (std::vector<std::string>{
                  at + "no piece with that id below the steps or under Canvas/Pages",
                  at + "no target with that id under Canvas/Pages"}));

    FoodTesting::FoodRun run(content.Dir());
    ASSERT_TRUE(run.rt.scenes.LoadScene("FoodTest"));
    run.Frames(3);
    // The banner asks for salt within three frames, so the misspelt ingredient was passed over
    // without a piece having to report in.
    EXPECT_EQ(run.rt.scenes.Active()
                  .Find("Canvas/Pages/Mix/Banner/Text")
                  ->GetComponent<Engine::Text>()
                  ->text,
              "ADD SALT");
    EXPECT_TRUE(run.rt.log.Contains(
        "ingredient steps Canvas/Pages/Mix/Steps: no piece for 'flou2' and nothing that takes it "
        "in; skipped"));
}

// ---------------------------------------------------------------------------------------
// The container.

struct IdCase {
    const char* name;
    std::string pieceId;
    const char* target;  // the target found, or null
};

class TargetIdTest : public IngredTest, public testing::WithParamInterface<IdCase> {};

TEST_P(TargetIdTest, MatchesTrimmedAndLowerCased) {
    Start("cake");
    const IdCase& c = GetParam();
    // Passing false just looks the target up. Tests further down pass true and ignore the result,
    // as they want its effect on the list.
    Yamble::Food::YFGameIngredTargetBase* found = container->GetIncompleteTarget(c.pieceId, false);
    if (!c.target) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    // Compares the object's name, because the ids in the scene differ in case and padding (" SUGAR
    // ") and would not show as plainly which target was found.
    EXPECT_EQ(found->Object().name, c.target);
}

// The bowl has no flour target, although there is a flour piece. "sug" makes sure that the whole
// id has to match.
INSTANTIATE_TEST_SUITE_P(Container, TargetIdTest,
                         testing::Values(IdCase{"LowerCase", "sugar", "Sugar"},
                                         IdCase{"PaddedAndMixedCase", "  sUgAr\t", "Sugar"},
                                         IdCase{"SecondTarget", "SALT", "Salt"},
                                         IdCase{"Unknown", "flour", nullptr},
                                         IdCase{"NotAPrefixMatch", "sug", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IngredTest, AReleaseFarFromTheBowlStillHandsThePieceToItsTarget) {
    Start("cake");
    Slide();
    Take();
    const Vec2 at = Egg("Sugar").Rect().Position();
    // The piece goes from about (200, 400) to (50, 550). The sugar target spans x from 468 to 668
    // around the bowl, so the pointer stays well to its left.
    rig->Drag(at, at + Vec2{-150, 150}, 6);  // away from the bowl, never over it
    // Checked before more frames run: the target is claimed on release, while the piece is still
    // on its way, so a second piece could not be given the same one.
    EXPECT_EQ(container->GetIncompleteTarget("sugar", false), nullptr) << "taken off the list";
    Slide();  // the egg flies to its crack position first
    Log heard = Take();
    // Guards the iterator arithmetic below. Between the first match and the final two lines there
    // may be more matches, depending on the moves in the drag, so those are not counted.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "match sugar apart");
    // Its target reacts at once, so the piece reports in and the next one is offered.
    EXPECT_EQ((Log{heard.end() - 2, heard.end()}), (Log{"react sugar", "offer salt "}));
    // Salt's target is still open, and the container needs both.
    EXPECT_FALSE(container->IsDone());
}

TEST_F(IngredTest, ADragOverItsTargetIsMatchedByTheTargetAndTheContainer) {
    Start("cake");
    Slide();
    Take();
    const Vec2 at = Egg("Sugar").Rect().Position();
    rig->Send(Engine::PointerInput::Kind::Down, at);
    // A first short move gets the drag going. Its matches are dropped by the Take() that follows,
    // so the next comparison holds those of a single move.
    rig->Send(Engine::PointerInput::Kind::Move, at + Vec2{20, 0});
    Take();
    rig->Send(Engine::PointerInput::Kind::Move, Vec2{568, 200});
    // The line appears twice because the target's own check and the container's both end in the
    // same OnDragMatch. One line would mean that one of the two paths is missing.
    EXPECT_EQ(Take(), (Log{"match sugar over", "match sugar over"}));
}

TEST_F(IngredTest, APickedUpPieceIsDrawnAboveItsSiblings) {
    Start("cake");
    Slide();
    YFGameEgg& sugar = Egg("Sugar");
    ASSERT_EQ(sugar.Object().SiblingIndex(), 1);
    // Pressing is enough to raise the piece; no move is needed. Later siblings are drawn on top,
    // so index 2 of three is the front.
    rig->Send(Engine::PointerInput::Kind::Down, sugar.Rect().Position());
    EXPECT_EQ(sugar.Object().SiblingIndex(), 2) << "the last of the three";
    EXPECT_EQ(sugar.SiblingIndexOrigin(), 1) << "its place at set-up is kept";
}

TEST_F(IngredTest, TheArrowBobsWhileAPieceIsHeldAndHidesOnRelease) {
    Start("cake");
    Slide();
    Engine::SceneObject& arrow = rig->Find("Root/Bowl/Arrow");
    const Vec2 at = Egg("Sugar").Rect().Position();
    rig->Send(Engine::PointerInput::Kind::Down, at);
    EXPECT_TRUE(arrow.ActiveSelf());
    float highest = 0;
    for (int i = 0; i < rig->FramesIn(1.0f); ++i) {
        rig->Frames(1);
        // 120 is the arrow's resting height in Scene(), so lift is how far it has risen above
        // that.
        const float lift = arrow.rect.anchoredPosition.y - 120;
        EXPECT_GE(lift, -1e-3f);
        EXPECT_LE(lift, 50 + 1e-3f);
        highest = std::max(highest, lift);
    }
    // The top is looked at once per frame and may fall between two frames, hence the tolerance of
    // 2.
    EXPECT_NEAR(highest, 50, 2);
    rig->Send(Engine::PointerInput::Kind::Up, at);
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(IngredTest, ADoneTargetIsCelebratedAndTheLastOneFinishesTheContainer) {
    Start("cake");
    int done = 0;
    container->OnDone.Add([&] { ++done; });
    auto& sugar = rig->Get<TestTarget>("Root/Bowl/Sugar");
    auto& salt = rig->Get<TestTarget>("Root/Bowl/Salt");
    // The target is claimed first and marked done afterwards, the order in which a dropped piece
    // would do it.
    container->GetIncompleteTarget("sugar", true);
    sugar.SetIsDone(true);
    EXPECT_EQ(rig->ActiveParticles("Sparkle"), 1);
    // One of two targets is done, so the sparkle has played but the container has not finished.
    EXPECT_EQ(done, 0);
    container->GetIncompleteTarget("salt", true);
    salt.SetIsDone(true);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(container->IsDone());
}

TEST_F(IngredTest, AnInactiveTargetTakesNoPieceAndDoesNotHoldUpTheContainer) {
    // Ahead of the live sugar target: one switched off, one below a switched-off object.
    Start("cake", kCakePieces, "", R"(
        { "name": "Spare", "active": false,
          "components": [{ "type": "TestTarget", "id": "sugar" }] },
        { "name": "Shelf", "active": false, "children": [{ "name": "Spare",
          "components": [{ "type": "TestTarget", "id": "sugar" }] }] },)");
    int done = 0;
    container->OnDone.Add([&] { ++done; });
    Slide();
    const Vec2 at = Egg("Sugar").Rect().Position();
    // Ends at the bowl's centre. The Slide() after it leaves time for the piece to crack and its
    // target to react.
    rig->Drag(at, Vec2{568, 200}, 6);
    Slide();
    EXPECT_TRUE(rig->Get<TestTarget>("Root/Bowl/Sugar").IsDone()) << "the live target took it";
    for (const char* spare : {"Root/Bowl/Spare", "Root/Bowl/Shelf/Spare"})
        EXPECT_FALSE(rig->Get<TestTarget>(spare).IsDone()) << spare;
    container->GetIncompleteTarget("salt", true);
    rig->Get<TestTarget>("Root/Bowl/Salt").SetIsDone(true);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(container->IsDone());
    // The scene holds four targets, two of them inactive. The container lists the live sugar and
    // salt alone, which is why it can finish without the spares.
    EXPECT_EQ(container->Targets().size(), 2u);
}

// ---------------------------------------------------------------------------------------

TEST_F(IngredTest, AMoveArcsThroughItsControlPointAndLandsOnTheEnd) {
    Start("cake");
    YFGameEgg& egg = Egg("Flour");
    // Flour is the cake's last ingredient and still parked, so the steps are not moving it and the
    // test can place it freely.
    egg.Rect().anchoredPosition = {0, 0};
    bool arrived = false;
    egg.Move({100, 0}, false, 1.0f, [&] { arrived = true; });
    rig->Frames(rig->FramesIn(0.5f));
    // Halfway along the curve through (60, 100): 0.5 x (60, 100) + 0.25 x (100, 0).
    EXPECT_NEAR(Anchored("Flour").x, 55, 0.5f);
    // A straight move would be at (50, 0) by now, so the height of 50 is what shows the arc.
    EXPECT_NEAR(Anchored("Flour").y, 50, 0.5f);
    EXPECT_FALSE(arrived);
    // Completes the 1 s move with two frames of slack. The callback must have come by then, and
    // the end point is held to a far tighter tolerance than the halfway one.
    rig->Frames(rig->FramesIn(0.5f) + 2);
    EXPECT_TRUE(arrived);
    ExpectAt(Anchored("Flour"), {100, 0}, "lands on the end");
}

}  // namespace

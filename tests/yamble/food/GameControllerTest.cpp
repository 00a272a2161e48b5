// The food game controller through a real scene starter: set-up order, the page sequence
// with ignored pages, the last page, jumps, the fades, and the chosen food.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoodRig.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "yamble/food/YFGamePageBase.h"

namespace {

using FoodTesting::FoodRig;
using FoodTesting::GameSetup;
using FoodTesting::Heard;
using Yamble::Food::YFGameController;
using Yamble::Food::YFGamePageBase;

// Runs a real food game controller in small JSON scenes and checks its behaviour mainly through a
// shared list of short log lines. Test pieces and pages push their id and the call into Heard(),
// Start() hooks the controller's events into that same list before the first frame, and Take()
// empties it, so a comparison covers what happened since the list was last emptied. Fades need
// time, so alpha and the hiding of old pages are checked after frames have been run. The later
// suites build the rig by hand to vary the selected food and the ingredient asset before the game
// starts.
struct TestElement : Engine::Component, Yamble::Food::IGameElement {
    std::string id;
    int updates = 0;
    void InitGameElement(YFGameController&) override { Heard().push_back(id + ".init"); }
    void UpdateGameElement(float) override { ++updates; }
    template <class F>
    static void Describe(F& f) {
        f.Field("id", &TestElement::id);
    }
};

// The overrides record the call and then pass it on to YFGamePageBase, so the real page behaviour
// still runs under test. Without the pass-on, the fade and activity checks would have nothing to
// look at. `id` belongs to the base, which is why it is not declared here.
struct TestPage : YFGamePageBase {
    int updates = 0;
    void InitGameElement(YFGameController& gc) override {
        Heard().push_back(id + ".init");
        YFGamePageBase::InitGameElement(gc);
    }
    void UpdateGameElement(float dt) override {
        ++updates;
        YFGamePageBase::UpdateGameElement(dt);
    }
    void OnShow() override {
        Heard().push_back(id + ".show");
        YFGamePageBase::OnShow();
    }
    void OnHide() override {
        Heard().push_back(id + ".hide");
        YFGamePageBase::OnHide();
    }
};

// The name serves as both object name and page id, so the path "Root/A" and the log line "A.show"
// mean the same page. `extra` is pasted right after the id inside the component's braces, so it
// must begin with a comma, as in `, "isIgnored": true`. Nothing is escaped.
std::string Page(const std::string& name, const std::string& extra = "") {
    return R"({ "name": ")" + name + R"(", "components": [{ "type": "CanvasGroup" },
        { "type": "TestPage", "id": ")" +
           name + "\"" + extra + " }] }";
}

// Pieces and pages mixed, one piece below an inactive object, page B ignored.
const std::string kThreePages =
    R"({ "name": "Piece", "components": [{ "type": "TestElement", "id": "piece" }] },)" +
    Page("A") + "," + Page("B", R"(, "isIgnored": true)") + "," +
    R"({ "name": "Hidden", "active": false, "children": [
         { "name": "Deep", "components": [{ "type": "TestElement", "id": "deep" }] }] },)" +
    Page("C") + "," + Page("D");

class GameControllerTest : public testing::Test {
  protected:
    // The names must be registered before a scene that uses them is loaded. The parameterised
    // fixtures below inherit this function and gtest calls it once per suite, so the same
    // registration is repeated within one run.
    static void SetUpTestSuite() {
        Engine::ComponentTypes::Register<TestElement>("TestElement");
        Engine::ComponentTypes::Register<TestPage>("TestPage");
    }

    void Start(const std::string& children = kThreePages, const std::string& fields = "") {
        rig = std::make_unique<FoodRig>(GameSetup{children, fields, ""});
        ASSERT_TRUE(rig->loaded);
        ASSERT_NE(rig->gc, nullptr);
        // The handlers go in before the first frame, because set-up, the first page change and the
        // start event come in that frame. Added after Frames(1), they would miss "change:A" and
        // "start".
        rig->gc->OnChangePage.Add([](const std::string& id) { Heard().push_back("change:" + id); });
        rig->gc->OnStartGame.Add([] { Heard().push_back("start"); });
        rig->gc->OnEndGame.Add([] { Heard().push_back("end"); });
        rig->Frames(1);
    }
    bool Active(const std::string& page) { return rig->Find("Root/" + page).ActiveSelf(); }
    float Alpha(const std::string& page) {
        return rig->Get<Engine::CanvasGroup>("Root/" + page).alpha;
    }
    // What was heard since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping with an empty vector hands the lines over and clears the shared log in one
        // step, so lines already taken cannot turn up in the next comparison.
        out.swap(Heard());
        return out;
    }
    // The fade lasts 0.8 s. The two extra frames are slack, so rounding in the frame count cannot
    // leave a fade just short of its end.
    void FinishFades() { rig->Frames(rig->FramesIn(0.8f) + 2); }

    std::unique_ptr<FoodRig> rig;
};

using Log = std::vector<std::string>;

TEST_F(GameControllerTest, SetsUpEveryPieceInHierarchyOrderThenShowsTheFirstPageThenStarts) {
    Start();
    // "deep" sits below an inactive object and is still set up, in its place between B and C. B is
    // set up although it is ignored. The first page is shown once the last piece has been set up,
    // and "start" comes last.
    EXPECT_EQ(Take(), (Log{"piece.init", "A.init", "B.init", "deep.init", "C.init", "D.init",
                           "A.show", "change:A", "start"}));
    // Four pages less the ignored B leaves A, C and D, which have page indexes 0, 1 and 2. The
    // indexes in the tests below count this way, so index 1 means C.
    EXPECT_EQ(rig->gc->PageCount(), 3);
    EXPECT_TRUE(Active("A"));
    // The pages are active in the scene text and no ".hide" was logged for them, so set-up has to
    // switch them off without going through OnHide.
    for (const char* hidden : {"B", "C", "D"}) EXPECT_FALSE(Active(hidden)) << hidden;
}

TEST_F(GameControllerTest, UpdatesIgnoredPagesAndInactivePiecesLikeAnyOther) {
    Start();
    rig->Frames(3);
    // A's count is the yardstick. Whether the set-up frame also updates is left open by the lower
    // bound of 3, but the ignored page, the deep piece and the unshown page must match A exactly.
    const int shown = rig->Get<TestPage>("Root/A").updates;
    EXPECT_GE(shown, 3);
    EXPECT_EQ(rig->Get<TestPage>("Root/B").updates, shown);
    EXPECT_EQ(rig->Get<TestElement>("Root/Hidden/Deep").updates, shown);
    EXPECT_EQ(rig->Get<TestPage>("Root/D").updates, shown);
}

TEST_F(GameControllerTest, NextPageSkipsIgnoredPagesAndEndsOnTheLastWithoutHidingIt) {
    Start();
    Take();
    rig->gc->NextPage();
    // The old page hears its hide before the new one is shown, and the change event follows both,
    // so a listener finds the new page already showing.
    EXPECT_EQ(Take(), (Log{"A.hide", "C.show", "change:C"}));
    rig->gc->NextPage();
    EXPECT_EQ(Take(), (Log{"C.hide", "D.show", "change:D"}));
    FinishFades();
    for (int i = 0; i < 3; ++i) rig->gc->NextPage();
    EXPECT_EQ(Take(), (Log{"end", "end", "end"}));
    EXPECT_EQ(rig->gc->CurPageIndex(), 2);
    // Running a whole fade time here would expose a fade-out wrongly started by the extra calls: D
    // would be inactive with alpha 0 by now.
    FinishFades();
    EXPECT_TRUE(Active("D"));
    EXPECT_FLOAT_EQ(Alpha("D"), 1);
}

struct JumpCase {
    const char* name;
    int from;  // page index before the jump
    int to;
    int expected;
    Log heard;
};

class ToPageTest : public GameControllerTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(ToPageTest, ClampsAndShowsTheLandingPage) {
    const JumpCase& c = GetParam();
    Start();
    // When `from` is 0 this changes nothing, since Start() already shows page 0. Take() then drops
    // the lines of this first jump, so `heard` describes the second one alone.
    rig->gc->ToPage(c.from);
    FinishFades();
    Take();
    rig->gc->ToPage(c.to);
    EXPECT_EQ(Take(), c.heard);
    EXPECT_EQ(rig->gc->CurPageIndex(), c.expected);
}

// A jump to exactly the current index does nothing, yet from page 2 a jump to 7 is clamped to 2
// and still hides and shows D. The comparison with the current page thus uses the index as given,
// before clamping.
INSTANTIATE_TEST_SUITE_P(
    GameController, ToPageTest,
    testing::Values(
        JumpCase{"ToTheCurrentPageDoesNothing", 0, 0, 0, {}},
        JumpCase{"BeyondTheEndLandsOnTheLast", 0, 99, 2, {"A.hide", "D.show", "change:D"}},
        JumpCase{"BelowZeroLandsOnTheFirst", 1, -4, 0, {"C.hide", "A.show", "change:A"}},
        JumpCase{"ClampedOntoTheCurrentPageReshowsIt", 2, 7, 2, {"D.hide", "D.show", "change:D"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameControllerTest, APageFadingOutStaysActiveAndUpdatedForShowDurationThenHides) {
    Start();
    FinishFades();
    EXPECT_FLOAT_EQ(Alpha("A"), 1);
    rig->gc->NextPage();
    auto& old = rig->Get<TestPage>("Root/A");
    const int updatesBefore = old.updates;
    const int fade = rig->FramesIn(0.8f);
    rig->Frames(fade / 2);
    EXPECT_TRUE(Active("A"));
    EXPECT_NEAR(Alpha("A"), 0.5f, 0.05f);
    EXPECT_NEAR(Alpha("C"), 0.5f, 0.05f) << "both fades run in step";
    // Together with the first half this makes fade - 1 frames, also when the count is odd. With 49
    // frames it would be 24, then 24, which leaves one to go.
    rig->Frames(fade - fade / 2 - 1);
    EXPECT_TRUE(Active("A")) << "one frame before the end";
    EXPECT_EQ(old.updates, updatesBefore + fade - 1);
    rig->Frames(2);
    EXPECT_FALSE(Active("A"));
    EXPECT_FLOAT_EQ(Alpha("A"), 0);
    EXPECT_FLOAT_EQ(Alpha("C"), 1);
}

TEST_F(GameControllerTest, AShowReplacingAFadeOutKeepsThePageOnScreen) {
    Start();
    FinishFades();
    rig->gc->NextPage();
    rig->Frames(5);
    // The new fade has to replace the running one. If the old fade-out still ran to its end, it
    // would switch A off while A is the current page.
    rig->gc->ToPage(0);  // A fades in again before its fade-out ended
    FinishFades();
    EXPECT_TRUE(Active("A"));
    EXPECT_FLOAT_EQ(Alpha("A"), 1);
    EXPECT_FALSE(Active("C"));
}

TEST_F(GameControllerTest, APageWithoutCanvasGroupIsReportedAndStillTakesPart) {
    Start(Page("A") +
          R"(, { "name": "Bare", "components": [{ "type": "TestPage", "id": "bare" }] })");
    // The path in the message tells which page lacks the group. A count of 1 also means the report
    // is not repeated for the other calls made during set-up.
    EXPECT_EQ(rig->CountErrors("Root/Bare: no CanvasGroup"), 1);
    rig->gc->NextPage();
    FinishFades();
    EXPECT_TRUE(Active("Bare"));
    EXPECT_FALSE(Active("A"));
}

TEST_F(GameControllerTest, AMissingRootIsReportedAndNothingStarts) {
    rig = std::make_unique<FoodRig>(GameSetup{"", R"("rootObject": null)", ""});
    ASSERT_TRUE(rig->loaded);
    rig->gc->OnStartGame.Add([] { Heard().push_back("start"); });
    // Two frames with one report expected: the problem must not be logged again in the second
    // frame.
    rig->Frames(2);
    EXPECT_EQ(rig->CountErrors("rootObject is missing"), 1);
    EXPECT_TRUE(Take().empty());
}

// ---------------------------------------------------------------------------------------
// The chosen food.

const char* kFoods = R"({ "format": 1, "foods": [
    { "id": "Plain", "ingreds": [{ "id": "flour" }] },
    { "id": " Choco ", "ingreds": [{ "id": "cocoa" }, { "id": "flour" }] } ] })";

struct FoodCase {
    const char* name;
    std::optional<std::string> selected;  // YFSystem.SelectedFood
    std::string defaultFood;
    bool withFoods;
    // SelectedFood() is expected to return the id as it was given. Trimming and lower-casing serve
    // the matching alone, so the default "CHOCO" comes back as "CHOCO".
    std::string expectedSelected;
    const char* expectedModel;  // null: none
};

class FoodChoiceTest : public GameControllerTest, public testing::WithParamInterface<FoodCase> {};

TEST_P(FoodChoiceTest, PicksTheModelOfTheSelectedFood) {
    const FoodCase& c = GetParam();
    const std::string fields = R"("defaultFoodId": ")" + c.defaultFood + "\"";
    rig = std::make_unique<FoodRig>(GameSetup{Page("A"), fields, c.withFoods ? kFoods : ""});
    ASSERT_TRUE(rig->loaded);
    ASSERT_NE(rig->system, nullptr);
    // Set before the first frame so that it is in place when the controller sets up. Start() would
    // already have run that frame.
    rig->system->SelectedFood = c.selected;
    rig->Frames(1);
    EXPECT_EQ(rig->gc->SelectedFood(), c.expectedSelected);
    const Yamble::Food::FoodModel* model = rig->gc->CurFoodModel();
    if (!c.expectedModel) {
        EXPECT_EQ(model, nullptr);
        return;
    }
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->id, c.expectedModel);
}

// "choco" and "CHOCO" both meet " Choco " once trimmed and lower-cased, while the model keeps its
// id as written, spaces included. "mint" matches neither food and falls back to "Plain", yet stays
// the selected id.
INSTANTIATE_TEST_SUITE_P(
    GameController, FoodChoiceTest,
    testing::Values(FoodCase{"ChosenFoodMatchesTrimmedAndLowerCased", "choco", "plain", true,
                             "choco", " Choco "},
                    FoodCase{"NothingChosenUsesTheDefault", std::nullopt, "CHOCO", true, "CHOCO",
                             " Choco "},
                    FoodCase{"NoMatchUsesTheFirstModel", "mint", "plain", true, "mint", "Plain"},
                    FoodCase{"NoModelsGiveNone", "choco", "plain", false, "choco", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// ---------------------------------------------------------------------------------------
// The ingredient model asset: its problems are reported; what cannot be read is left out.

struct AssetCase {
    const char* name;
    std::string ingreds;  // the test asset's text; empty: none written
    std::string fields;   // controller fields naming another asset
    const char* error;
    bool foodLeft;  // the broken part was inside one food, which is still there
};

class IngredAssetTest : public GameControllerTest, public testing::WithParamInterface<AssetCase> {};

TEST_P(IngredAssetTest, ABadAssetIsReportedAndItsBrokenPartLeftOut) {
    const AssetCase& c = GetParam();
    rig = std::make_unique<FoodRig>(GameSetup{Page("A"), c.fields, c.ingreds});
    ASSERT_TRUE(rig->loaded);
    rig->Frames(1);
    EXPECT_EQ(rig->CountErrors(c.error), 1) << testing::PrintToString(rig->run.rt.log.Errors());
    // With no food chosen to match, the controller takes the first model it has, so a non-null
    // model shows that a food survived the bad part. In WrongIngredientType food "x" stays and its
    // entry 1 is dropped.
    EXPECT_EQ(rig->gc->CurFoodModel() != nullptr, c.foodLeft);
    EXPECT_TRUE(Active("A"));  // the game still runs
}

INSTANTIATE_TEST_SUITE_P(
    GameController, IngredAssetTest,
    testing::Values(AssetCase{"WrongFieldType", R"({ "format": 1, "foods": 3 })", "",
                              "assets/food/test.ingreds.json: ingreds: foods", false},
                    AssetCase{"WrongIngredientType",
                              R"({ "format": 1, "foods": [{ "id": "x", "ingreds": [1] }] })", "",
                              "assets/food/test.ingreds.json: ingreds: foods", true},
                    AssetCase{"NotJson", "{ foods", "", "assets/food/test.ingreds.json", false},
                    AssetCase{"MissingFormat", R"({ "foods": [] })", "", "format", false},
                    AssetCase{"MissingFile", "", R"("ingredModel": "food/none")",
                              "no ingreds asset 'food/none'", false},
                    AssetCase{"PathLeavingTheAssets", "", R"("ingredModel": "../scenes/Showcase")",
                              "bad asset path", false}),
    [](const auto& info) { return std::string(info.param.name); });

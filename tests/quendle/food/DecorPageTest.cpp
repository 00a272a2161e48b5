// The decorating page through real pointer input: category buttons and the chooser, the
// items landing on the donut, the undo stack, bite mode and its bites, the caps on reused
// decorations and bite marks, pieces dropped outside the donut, and what the scene checker
// says about a page whose categories cannot work.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quendle/food/QDDonutDecor.h"
#include "quendle/food/QDFinalDonut.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDPageDecor.h"
#include "quendle/food/QDScrollSelectContainer.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"

using namespace FoodTesting;
using Engine::Vec2;
using Quendle::Food::QDFinalDonut;
using Quendle::Food::QDPageDecor;
using Quendle::Food::QDScrollSelectContainer;

namespace {

using Names = std::vector<std::string>;

// The root is 1136 x 640 from the screen's corner, so a centred piece at (x, y) is on the
// screen at (568 + x, 320 + y). The donut is centred, its decoration area a circle of radius
// 100; the chooser lies along the bottom.
std::string Scene(const std::string& donutFields) {
    // References use the paths the scene is loaded with, where Plate still sits beside Area. The
    // page moves the plate afterwards, which is why kDonut below has Area in its path and these
    // strings do not.
    const std::string page = "@Root/Pages/Decor";
    const std::string donut = page + "/Plate/Donut";
    // donutFields lands straight after the last field of QDFinalDonut, so a value that isn't empty
    // must start with a comma. The id " Candies" differs from the model's "candies" by a space and
    // a capital, and the tests expect its button to open that model all the same. The second
    // candies resource points at the same folder as the first, so its sprites start again at _1.
    // The button "nothing" has no model on purpose.
    return R"(
  { "name": "Bg", "components": [{ "type": "Image" },
      { "type": "QDBackground", "imgBg": "@Root/Bg", "resourceBgFolder": "sprites/bg", "bgCount": 5 }] },
  { "name": "Pages", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "children": [
    { "name": "Decor", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "QDPageDecor", "id": "decor",
        "donutPlate": ")" +
           page + R"(/Plate", "donut": ")" + donut + R"(", "donutArea": ")" + page + R"(/Area",
        "donutParticleId": "sparkle", "btnDecorGroup": ")" +
           page + R"(/Group/Categories",
        "selectionContainer": ")" +
           page + R"(/Group/Chooser", "btnTapToEat": ")" + page + R"(/Eat",
        "btnBack": ")" +
           page + R"(/Back", "decorGroup": ")" + page + R"(/Group", "bgHandler": "@Root/Bg",
        "instructions": "@Root/Banner", "btnUndo": ")" +
           page + R"(/Group/Undo",
        "btnChangeBg": ")" +
           page + R"(/Group/ChangeBg", "fingerTutor": "@Root/Tutor" }],
      "children": [
        { "name": "Templates", "active": false, "children": [
          { "name": "Decor", "components": [{ "type": "Image" }, { "type": "QDDonutDecor" }] },
          { "name": "Bite", "rect": { "sizeDelta": [60, 60] },
            "components": [{ "type": "Image", "raycastTarget": false }] },
          { "name": "Item", "components": [{ "type": "Image" },
              { "type": "QDScrollItem", "imgContent": ")" +
           page + R"(/Templates/Item/Content" }],
            "children": [{ "name": "Content", "components": [{ "type": "Image", "raycastTarget": false }] }] } ] },
        { "name": "Area" },
        { "name": "Plate", "rect": { "sizeDelta": [400, 400] }, "children": [
          { "name": "Donut", "rect": { "sizeDelta": [360, 360] }, "components": [{ "type": "Image" },
              { "type": "QDFinalDonut", "resourceFolder": "sprites/game/decor/donut",
                "glazeFolder": "sprites/game/decor/glaze", "imgGlaze": ")" +
           donut + R"(/Glaze",
                "sprinkleFolder": "sprites/game/decor/sprinkles", "imgSprinkle": ")" +
           donut + R"(/Sprinkles",
                "rectDecor": ")" +
           donut + R"(/Decor", "particlePoofId": "sparkle", "particleDecorId": "sparkle",
                "templateDecor": ")" +
           page + R"(/Templates/Decor", "rectBite": ")" + donut + R"(/Bites",
                "templateBite": ")" +
           page + R"(/Templates/Bite", "particleBiteId": "sparkle",
                "sfxBiteId": "bite")" +
           donutFields + R"( }],
            "children": [
              { "name": "Glaze", "active": false, "rect": { "sizeDelta": [360, 360] },
                "components": [{ "type": "Image", "raycastTarget": false }] },
              { "name": "Sprinkles", "active": false, "rect": { "sizeDelta": [360, 360] },
                "components": [{ "type": "Image", "raycastTarget": false }] },
              { "name": "Decor", "rect": { "sizeDelta": [200, 200] } },
              { "name": "Eyes", "rect": { "anchoredPosition": [0, 100] },
                "components": [{ "type": "Image" }, { "type": "QDDonutDecorUnique", "id": "uni_eyes" }] },
              { "name": "Bites", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } } ] } ] },
        { "name": "Group", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "children": [
          { "name": "Categories", "children": [
            { "name": "Glaze", "rect": { "anchoredPosition": [-480, 200], "sizeDelta": [110, 110] },
              "components": [{ "type": "Image" }, { "type": "QDBtnDecor", "id": "glaze" }] },
            { "name": "Candies", "rect": { "anchoredPosition": [-480, 80], "sizeDelta": [110, 110] },
              "components": [{ "type": "Image" }, { "type": "QDBtnDecor", "id": " Candies" }] },
            { "name": "Eyes", "rect": { "anchoredPosition": [-480, -40], "sizeDelta": [110, 110] },
              "components": [{ "type": "Image" }, { "type": "QDBtnDecor", "id": "uni_eyes" }] },
            { "name": "Nothing", "rect": { "anchoredPosition": [-480, -160], "sizeDelta": [110, 110] },
              "components": [{ "type": "Image" }, { "type": "QDBtnDecor", "id": "nothing" }] } ] },
          { "name": "Undo", "rect": { "anchoredPosition": [480, 200], "sizeDelta": [110, 110] },
            "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] },
          { "name": "ChangeBg", "rect": { "anchoredPosition": [480, 80], "sizeDelta": [110, 110] },
            "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] },
          { "name": "Chooser", "active": false, "rect": { "anchoredPosition": [0, -250], "sizeDelta": [960, 120] },
            "components": [{ "type": "CanvasGroup" }, { "type": "QDScrollSelectContainer",
              "canvasGroup": ")" +
           page + R"(/Group/Chooser", "scrollPanel": ")" + page + R"(/Group/Chooser/Panel",
              "templateItem": ")" +
           page + R"(/Templates/Item", "parentItem": ")" + page + R"(/Group/Chooser/Panel/Content",
              "selectionModels": [
                { "id": "glaze", "resources": [{ "id": "glaze", "resourceFolder": "sprites/game/decor/glaze", "count": 3 }] },
                { "id": "candies", "resources": [
                  { "id": "candies", "resourceFolder": "sprites/game/decor/candies", "count": 4 },
                  { "id": "sweets/candies", "resourceFolder": "sprites/game/decor/candies", "count": 2 } ] },
                { "id": "uni_eyes", "resources": [{ "id": "uni_eyes", "resourceFolder": "uni_eyes", "count": 2 }] } ] }],
            "children": [{ "name": "Panel", "rect": { "sizeDelta": [960, 120] }, "components": [{ "type": "Image" }],
                           "children": [{ "name": "Content", "rect": { "sizeDelta": [900, 100] } }] }] } ] },
        { "name": "Eat", "rect": { "anchoredPosition": [480, -100], "sizeDelta": [120, 120] },
          "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] },
        { "name": "Back", "rect": { "anchoredPosition": [480, -700], "sizeDelta": [120, 120] },
          "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] } ] } ] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] }] },
  { "name": "Banner", "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text",
      "models": [ { "id": "select_glaze", "txt": "PICK A GLAZE", "sfx": "vo_select_glaze" },
                  { "id": "decorate", "txt": "DECORATE YOUR DONUT", "sfx": "vo_decorate" } ] }],
    "children": [{ "name": "Text", "components": [{ "type": "Text" }] }] })";
}

// Both prefixes end in a slash so that child names can be appended directly. Donut() and Page()
// cut that slash off to reach the object itself.
const std::string kPage = "Root/Pages/Decor/";
const std::string kDonut = kPage + "Area/Plate/Donut/";  // the plate moves into its area
const std::string kEntries = kPage + "Group/Chooser/Panel/Content";

// Holds one running scene and drives it mainly by taps at the places where objects stand at that
// moment. The helpers look objects up on every call, so they follow buttons that move and entries
// that are reused, and they still work after Start has rebuilt the scene within a test.
class DecorPageTest : public testing::Test {
  protected:
    void Start(const std::string& donutFields = "") {
        // Assigning the new rig alone would build it while the old one still existed, because
        // make_unique runs before the assignment frees the previous object.
        rig.reset();  // one run at a time
        rig = std::make_unique<FoodRig>(
            GameSetup{Scene(donutFields), R"("defaultFoodId": "chocolate")", ""});
        ASSERT_TRUE(rig->loaded);
        rig->Frames(1);
        Wait(1.1f);  // the plate has slid in
    }
    Engine::SceneObject& At(const std::string& path) { return rig->Find(kPage + path); }
    // The root starts at the screen's corner, so this position can be passed straight to Tap. The
    // Glaze button at (-480, 200) from the centre gives (88, 520).
    Vec2 Pos(const std::string& path) { return At(path).rect.Position(); }
    QDFinalDonut& Donut() { return rig->Get<QDFinalDonut>(kDonut.substr(0, kDonut.size() - 1)); }
    QDPageDecor& Page() { return rig->Get<QDPageDecor>(kPage.substr(0, kPage.size() - 1)); }
    QDScrollSelectContainer& Chooser() {
        return rig->Get<QDScrollSelectContainer>(kPage + "Group/Chooser");
    }
    Engine::SceneObject& Entries() { return rig->Find(kEntries); }
    Engine::SceneObject& Bites() { return rig->Find(kDonut + "Bites"); }
    Engine::SceneObject& Decors() { return rig->Find(kDonut + "Decor"); }
    // Counts direct children by their own active flag, whatever their parents' state. Marks,
    // decorations and entries are hidden and reused, so ChildCount tells how many were ever made
    // and this tells how many are in use.
    int Shown(const Engine::SceneObject& parent) {
        int n = 0;
        for (const auto& child : parent.Children()) n += child->ActiveSelf();
        return n;
    }
    Names Playing() { return rig->Playing(); }
    int Count(const std::string& sound) {
        // Playing() returns a new vector on each call, so both iterators must come from this one
        // copy.
        const Names names = Playing();
        return int(std::count(names.begin(), names.end(), sound));
    }
    void Wait(float seconds) { rig->Frames(rig->FramesIn(seconds)); }
    void Tap(Vec2 at) { rig->Tap(at); }
    // Opens a category with its button, then waits for the chooser's fade.
    void Open(const std::string& button) {
        // The chooser may already be open for another category. The button then switches it over,
        // which the chooser test relies on.
        Tap(Pos("Group/Categories/" + button));
        Wait(0.35f);
    }
    // Opens a category and picks its entry idx; the chooser has faded out afterwards.
    void Pick(const std::string& button, int idx) {
        Open(button);
        // idx runs on through all the resources of a category. Candies has 4 items and then 2, so
        // index 4 is the first item of the second resource, with the sprite candies/_1.
        Tap(Entries().Child(std::size_t(idx))->rect.Position());
        Wait(0.35f);
    }
    void Undo() {
        // Silencing everything first means that Playing() afterwards lists only what this undo
        // started, and an empty list means the undo was silent.
        rig->sfx->StopAllAudio();
        Tap(Pos("Group/Undo"));
        rig->Frames(1);
    }
    void EnterBiteMode() {
        // Asks the donut for its mode, so calling this in bite mode does nothing and a loop can
        // call it on each pass.
        if (Donut().CanBite.Value) return;
        Tap(Pos("Eat"));
        // Eat and Back ignore taps while they trade places, so the wait keeps the caller's next
        // tap from falling in that time.
        Wait(0.35f);
    }
    void BackToDecorating() {
        // Does nothing while decorating, so a loop can begin with it even on the first pass,
        // before bite mode has been entered.
        if (!Donut().CanBite.Value) return;
        Tap(Pos("Back"));
        Wait(0.35f);
    }

    // Empty until a test calls Start or builds its own rig. Being a pointer lets one test run
    // several scenes one after another.
    std::unique_ptr<FoodRig> rig;
};

TEST_F(DecorPageTest, ThePlateSlidesIntoItsAreaAndTheDonutShowsTheFlavour) {
    // Built here and not through Start, which waits until the slide is over. The flavour's leading
    // space and capital must still lead to the sprite donut/chocolate.
    rig = std::make_unique<FoodRig>(GameSetup{Scene(""), R"("defaultFoodId": " Chocolate")", ""});
    ASSERT_TRUE(rig->loaded);
    rig->Frames(2);
    EXPECT_EQ(At("Area/Plate").Parent(), &At("Area"));
    // The area's centre is at x 568, so an offset below -550 puts the middle of the plate left of
    // x 18, at or past the screen's edge.
    EXPECT_LT(At("Area/Plate").rect.anchoredPosition.x, -550);  // coming in from the left
    EXPECT_EQ(SpritePath(rig->Find(kDonut.substr(0, kDonut.size() - 1))),
              "sprites/game/decor/donut/chocolate");
    EXPECT_EQ(rig->Get<Engine::Text>("Root/Banner/Text").text, "PICK A GLAZE");
    Wait(1.0f);
    // Compared exactly: the slide has to end on its target, not merely close to it.
    EXPECT_EQ(At("Area/Plate").rect.anchoredPosition, (Vec2{0, 0}));
}

TEST_F(DecorPageTest, TheHandPointsAtTheGlazeUntilACategoryOpensOrTheDonutIsBitten) {
    struct Row {
        const char* name;
        std::string tap;
    };
    // Each row gets a fresh scene, because the hand goes away for good after the first of these
    // actions.
    for (const Row& row :
         {Row{"a category", "Group/Categories/Candies"}, Row{"bite mode", "Eat"}}) {
        SCOPED_TRACE(row.name);
        Start();
        Engine::SceneObject& hand = rig->Find("Root/Tutor/Hand");
        ASSERT_TRUE(hand.ActiveSelf());
        EXPECT_EQ(hand.rect.Position(), Pos("Group/Categories/Glaze"));
        Tap(Pos(row.tap));
        Wait(0.3f);
        EXPECT_FALSE(hand.ActiveSelf());
        // Only the bite mode row has something to leave here; for the category row this does
        // nothing. Either way the Glaze button can be reached for the next step, which checks that
        // the hand doesn't come back.
        BackToDecorating();
        Open("Glaze");
        EXPECT_FALSE(hand.ActiveSelf());
    }
}

TEST_F(DecorPageTest, UndoPopsTheLastAdditionAndIsSilentWhenNothingIsLeftToHide) {
    // With one decoration allowed, the second candy takes over the object of the first, so two
    // keys on the undo stack stand for one visible piece.
    Start(R"(, "maxDecors": 1)");
    // Taps undo on an empty stack, which must neither fail nor make a sound.
    Undo();
    EXPECT_TRUE(Playing().empty()) << "nothing to undo yet";
    // These five picks leave four keys: glaze, eyes, candy, candy. The second eyes pick changes
    // the sprite in its slot without adding a key, so one undo later removes both.
    Pick("Glaze", 1);
    Pick("Eyes", 0);
    Pick("Eyes", 1);  // the same slot again: its key goes on the stack once
    Pick("Candies", 0);
    Pick("Candies", 4);  // from the second resource; the one decoration is reused
    Engine::SceneObject& eyes = rig->Find(kDonut + "Eyes");
    EXPECT_EQ(SpritePath(eyes), "uni_eyes/_2");
    ASSERT_EQ(Decors().ChildCount(), 1u);
    // Index 4 is past the first resource's 4 items, so it is item 0 of the second one and shows
    // _1.
    EXPECT_EQ(SpritePath(*Decors().Child(0)), "sprites/game/decor/candies/_1");

    struct Step {
        const char* undoes;
        Names sounds;
    };
    // The steps run from the top of the stack down. A key whose piece is already hidden is still
    // popped, but without a sound, so the second undo is silent and the third reaches the eyes.
    // The fifth finds the stack empty.
    const Step steps[] = {{"the second candy", {"tap"}},
                          {"the first candy, already gone with the second", {}},
                          {"both eyes at once", {"tap"}},
                          {"the glaze", {"tap"}},
                          {"nothing", {}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.undoes);
        Undo();
        // The whole list is compared, so an extra sound would fail the step as well as a missing
        // one.
        EXPECT_EQ(Playing(), step.sounds);
    }
    EXPECT_FALSE(Decors().Child(0)->ActiveSelf());
    EXPECT_FALSE(eyes.ActiveSelf());
    EXPECT_FALSE(rig->Find(kDonut + "Glaze").ActiveSelf());
}

TEST_F(DecorPageTest, TheChooserKeepsEachCategorysItemsAndReusesItsEntries) {
    Start();
    Open("Glaze");
    ASSERT_EQ(Entries().ChildCount(), 3u);
    EXPECT_EQ(SpritePath(*Entries().Child(2)->Child(0)), "sprites/game/decor/glaze/_3");
    // The first opening built this category's items. Lowering the count now must change nothing,
    // so the later opening still shows 3 entries and not 1.
    Chooser().selectionModels[0].resources[0].count = 1;  // built already: kept as it was

    Open("Candies");  // another category while it is open
    // Candies needs 4 + 2 = 6 entries, so the 3 made for the glazes are taken over and 3 more are
    // added.
    ASSERT_EQ(Entries().ChildCount(), 6u);
    EXPECT_EQ(Shown(Entries()), 6);
    // Entry 5 is past the first 4 candies, so it is item 1 of the second resource, whose sprite is
    // _2.
    EXPECT_EQ(SpritePath(*Entries().Child(5)->Child(0)), "sprites/game/decor/candies/_2");

    Open("Glaze");
    // The smaller category keeps the 6 entry objects and hides the 3 it has no use for.
    ASSERT_EQ(Entries().ChildCount(), 6u);
    EXPECT_EQ(Shown(Entries()), 3);
    EXPECT_EQ(SpritePath(*Entries().Child(0)->Child(0)), "sprites/game/decor/glaze/_1");
    // The shown entries in an even row, centred under the chooser.
    EXPECT_FLOAT_EQ(Entries().Child(1)->rect.Position().x, 568);
    EXPECT_FLOAT_EQ(Entries().Child(2)->rect.Position().x - Entries().Child(1)->rect.Position().x,
                    112);

    // The button's centre is at y 160 and the open chooser reaches up to y 130, so the tap lands
    // on the button.
    Open("Nothing");  // no category of that id: an empty chooser
    EXPECT_TRUE(At("Group/Chooser").ActiveSelf());
    EXPECT_EQ(Shown(Entries()), 0);
}

TEST_F(DecorPageTest, TheFirstGlazeTurnsTheBannerAndThePraisePlaysOnceAtTheFirstOtherPick) {
    struct Row {
        const char* name;
        std::vector<std::string> picks;
        std::vector<int> praised;  // vo_yummy per pick
        std::vector<int> told;     // vo_decorate per pick
    };
    // The first glaze gets the decorate voice, and the praise goes to the first pick that isn't
    // that first glaze. In the first row this is the second glaze, not the candy; in the second
    // row the candy takes it, and the glaze that follows only changes the banner. Each voice is
    // heard once in a run.
    const Row rows[] = {
        {"glaze first", {"Glaze", "Glaze", "Candies"}, {0, 1, 0}, {1, 0, 0}},
        {"a candy first", {"Candies", "Glaze", "Glaze", "Eyes"}, {1, 0, 0, 0}, {0, 1, 0, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start();
        for (std::size_t i = 0; i < row.picks.size(); ++i) {
            SCOPED_TRACE(i);
            Open(row.picks[i]);
            // Taps the entry directly instead of using Pick, so the sound of the category button
            // can be cleared in between and the voices are counted one frame after the choice,
            // before they can end.
            rig->sfx->StopAllAudio();
            Tap(Entries().Child(0)->rect.Position());
            rig->Frames(1);
            EXPECT_EQ(Count("bonus"), 1);
            EXPECT_EQ(Count("vo_yummy"), row.praised[i]);
            EXPECT_EQ(Count("vo_decorate"), row.told[i]);
            Wait(0.35f);
        }
        EXPECT_EQ(rig->Get<Engine::Text>("Root/Banner/Text").text, "DECORATE YOUR DONUT");
        EXPECT_EQ(SpritePath(rig->Find(kDonut + "Glaze")), "sprites/game/decor/glaze/_1");
    }
}

TEST_F(DecorPageTest, EatAndBackTradePlacesAndIgnoreTapsWhileTheyMove) {
    Start();
    // Saved before anything moves, because the buttons swap spots: from here on, eat is also where
    // Back stands in bite mode.
    const Vec2 eat = Pos("Eat");
    const Vec2 back = Pos("Back");
    const Vec2 group = At("Group").rect.anchoredPosition;
    // Counts changes of mode. Subscribing doesn't call the listener at once, since the count is 1
    // after the first switch.
    int switched = 0;
    Donut().CanBite.Subscribe([&](bool) { ++switched; });

    rig->sfx->StopAllAudio();
    Tap(eat);
    // The mode changes within the tap itself, before the buttons have moved.
    EXPECT_TRUE(Donut().CanBite.Value);
    EXPECT_EQ(Playing(), Names{"tap"});
    Wait(0.2f);
    ASSERT_TRUE(Page().IsEatBtnTransitioning());
    // Back is tapped where it is at this moment, halfway along. That tap and the direct call after
    // it must both be dropped, or switched would rise above 1.
    Tap(Pos("Back"));  // on its way in
    Page().TapToEat();
    EXPECT_EQ(switched, 1);
    Wait(0.2f);
    EXPECT_FALSE(Page().IsEatBtnTransitioning());
    EXPECT_EQ(Pos("Eat"), back);
    EXPECT_EQ(Pos("Back"), eat);
    // The move down by 600 clears the screen: the highest controls have their top edge at 320 +
    // 200 + 55 = 575, which becomes -25.
    EXPECT_EQ(At("Group").rect.anchoredPosition, (group + Vec2{0, -600}));

    Tap(eat);  // the back control now
    EXPECT_FALSE(Donut().CanBite.Value);
    Wait(0.2f);
    // The same check on the way back, with the tap on the moving Eat button and the direct call to
    // the other method.
    Tap(Pos("Eat"));  // on its way back
    Page().BackToDecor();
    EXPECT_EQ(switched, 2);
    Wait(0.2f);
    // Exact equality shows that a round trip returns everything to its start, so repeated
    // switching can't make the layout drift.
    EXPECT_EQ(Pos("Eat"), eat);
    EXPECT_EQ(Pos("Back"), back);
    EXPECT_EQ(At("Group").rect.anchoredPosition, group);
}

TEST_F(DecorPageTest, InBiteModeATapOnADecorationBitesTheDonutThere) {
    Start();
    Pick("Candies", 0);
    Pick("Eyes", 0);
    // The free candy and the fixed eyes take their taps separately, so both are tried. Decor/Decor
    // is the copy of the template, inside the decoration area of the same name.
    for (const std::string piece : {"Decor/Decor", "Eyes"}) {
        SCOPED_TRACE(piece);
        Engine::SceneObject& decor = rig->Find(kDonut + piece);
        const Vec2 at = decor.rect.Position();
        // On the second pass this leaves bite mode and clears the first pass's mark, without which
        // the count of 0 below would fail.
        BackToDecorating();
        Tap(at);  // decorating: the piece takes the tap
        EXPECT_EQ(Shown(Bites()), 0);
        EnterBiteMode();
        rig->sfx->StopAllAudio();
        Tap(at);
        ASSERT_EQ(Shown(Bites()), 1);
        EXPECT_EQ(Bites().Child(0)->rect.Position(), at);
        // The piece must let the tap through to the donut without being moved by it.
        EXPECT_EQ(decor.rect.Position(), at);
        EXPECT_EQ(Count("bite"), 1);
    }
}

TEST_F(DecorPageTest, BackToDecoratingClearsTheBitesAndLaterBitesReuseTheFirstMarks) {
    Start();
    const Vec2 centre = Pos("Area/Plate/Donut");
    EnterBiteMode();
    // Five separate points from x -120 to 120, all on the 360 wide donut, so each tap makes its
    // own mark.
    for (int i = 0; i < 5; ++i) Tap(centre + Vec2{-120.0f + 60 * float(i), 60});
    ASSERT_EQ(Bites().ChildCount(), 5u);
    EXPECT_EQ(Shown(Bites()), 5);

    BackToDecorating();
    // The marks are hidden and not destroyed, which lets the next round use them again.
    EXPECT_EQ(Shown(Bites()), 0);
    EnterBiteMode();
    for (int i = 0; i < 3; ++i) Tap(centre + Vec2{-60.0f + 60 * float(i), -80});
    ASSERT_EQ(Bites().ChildCount(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Marks are taken again from the first one on: three new bites fill 0 to 2, while 3 and 4
        // stay hidden from the earlier round.
        EXPECT_EQ(Bites().Child(i)->ActiveSelf(), i < 3);
        if (i < 3) {
            EXPECT_EQ(Bites().Child(i)->rect.Position(),
                      (centre + Vec2{-60.0f + 60 * float(i), -80}));
        }
    }
}

// Endless tapping keeps a bounded scene: past the cap the oldest mark or decoration moves.
TEST_F(DecorPageTest, BiteMarksAndDecorationsPastTheirCapsReuseTheOldestShown) {
    Start(R"(, "maxDecors": 3)");
    const Vec2 centre = Pos("Area/Plate/Donut");
    // Picks 0 to 2 fill the three places. Pick 3 then takes place 0, the oldest, and pick 4 takes
    // place 1, leaving place 2 with the third pick.
    for (int i = 0; i < 5; ++i) Pick("Candies", i);
    ASSERT_EQ(Decors().ChildCount(), 3u);
    EXPECT_EQ(Shown(Decors()), 3);
    EXPECT_EQ(SpritePath(*Decors().Child(0)), "sprites/game/decor/candies/_4");  // the fourth pick
    EXPECT_EQ(SpritePath(*Decors().Child(1)), "sprites/game/decor/candies/_1");  // the fifth
    // Place 1 holds the fifth pick, place 0 the fourth and place 2 the third, so undo follows the
    // order of picking and not that of the children.
    for (std::size_t hidden : {1u, 0u, 2u}) {  // undo goes from the latest
        Undo();
        EXPECT_FALSE(Decors().Child(hidden)->ActiveSelf());
    }

    EnterBiteMode();
    // Gives each tap its own point, 20 apart, so a mark's position tells which tap put it there.
    const auto spot = [&](int i) {
        return centre + Vec2{-150.0f + 20 * float(i % 15), i < 15 ? 40.0f : -40.0f};
    };
    for (int i = 0; i < 14; ++i) Tap(spot(i));  // the cap by default is 12
    ASSERT_EQ(Bites().ChildCount(), 12u);
    EXPECT_EQ(Shown(Bites()), 12);
    // Taps 0 to 11 fill the twelve marks. Taps 12 and 13 move marks 0 and 1, and mark 2 keeps the
    // spot of its first tap.
    EXPECT_EQ(Bites().Child(0)->rect.Position(), spot(12));
    EXPECT_EQ(Bites().Child(1)->rect.Position(), spot(13));
    EXPECT_EQ(Bites().Child(2)->rect.Position(), spot(2));
}

TEST_F(DecorPageTest, APieceLetGoOutsideTheDonutGlidesBackToItsNearestPoint) {
    struct Row {
        const char* piece;
        Vec2 release;  // on the screen
        bool outside;
    };
    // The rows cover both kinds of piece, releases by two opposite screen corners, and one just
    // past the area's edge. The last is inside: (40, -70) is about 81 from the centre, under the
    // radius of 100, so the piece stays where it was let go.
    const Row rows[] = {{"Decor/Decor", {2, 3}, true},
                        {"Eyes", {1130, 636}, true},
                        {"Eyes", {568 + 150, 320}, true},
                        {"Decor/Decor", {568 + 40, 320 - 70}, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.piece) + " to " + std::to_string(row.release.x));
        Start();
        Pick("Candies", 0);
        Pick("Eyes", 0);
        Engine::SceneObject& piece = rig->Find(kDonut + row.piece);
        rig->Drag(piece.rect.Position(), row.release, 6);
        const Vec2 centre{568, 320};  // of the decoration area, radius 100
        const Vec2 way = row.release - centre;
        // Shortens the way from the centre to the radius and keeps its direction. A release 150 to
        // the right gives 568 + 150 * (100 / 150), so x is 668 and y stays 320.
        const Vec2 nearest = row.outside ? centre + way * (100 / way.Length()) : row.release;
        // Three frames in, a returning piece must still be more than 1 short of its goal; a piece
        // set down there at once would fail the next check.
        rig->Frames(3);
        if (row.outside) {
            EXPECT_GT(Vec2::Distance(piece.rect.Position(), nearest), 1) << "a glide, not a jump";
        }
        Wait(0.25f);
        EXPECT_NEAR(piece.rect.Position().x, nearest.x, 0.01f);
        EXPECT_NEAR(piece.rect.Position().y, nearest.y, 0.01f);
    }
}

// Pieces with none of their references set do nothing, and the checker names what a scene
// is missing.
TEST(DecorPageScene, BarePiecesDoNothingAndTheCheckerSaysWhatIsMissing) {
    // Each piece has its component but none of the references, so each call below meets unset
    // fields. The same text is added to the checked scene further down.
    const std::string bare = R"(
      { "name": "Decor", "components": [{ "type": "CanvasGroup" }, { "type": "QDPageDecor" }] },
      { "name": "Donut", "components": [{ "type": "Image" }, { "type": "QDFinalDonut" }] },
      { "name": "Chooser", "components": [{ "type": "QDScrollSelectContainer" }] })";
    FoodRig rig({bare, "", ""});
    ASSERT_TRUE(rig.loaded);
    rig.Frames(2);
    auto& page = rig.Get<QDPageDecor>("Root/Decor");
    auto& donut = rig.Get<QDFinalDonut>("Root/Donut");
    auto& chooser = rig.Get<QDScrollSelectContainer>("Root/Chooser");
    page.OnClickBtnDecor("glaze");
    page.TapToEat();
    page.BackToDecor();
    page.ChangeBg();
    donut.AddDecor(nullptr);
    donut.SetGlaze("_1");
    // Turns bite mode on first, so the bite that follows is tried in the mode where bites count.
    donut.CanBite.Next(true);
    donut.Bite({10, 10});
    EXPECT_FALSE(donut.SetUniqueDecor("uni_eyes", "_1"));
    donut.HideLastDecor();
    chooser.Show("glaze");
    // Gives anything the calls may have started time to run before the donut is checked for new
    // children.
    rig.Frames(30);
    EXPECT_EQ(rig.Find("Root/Donut").ChildCount(), 0u);

    // Starts from the full scene and spoils it with three text edits, each leading to one message.
    // If a searched text is no longer in Scene, find returns npos and erase or replace throws, so
    // an outdated pattern can't pass unnoticed.
    std::string scene = Scene("");
    const std::string tmpl = R"("templateDecor": "@Root/Pages/Decor/Templates/Decor",)";
    scene.erase(scene.find(tmpl), tmpl.size());
    const std::string slot = R"("id": "uni_eyes" }] },)";
    // The eyes button holds the same text further down. find stops at the first match, which is
    // the slot on the donut, so the button and its category keep their id and only the slot goes
    // missing.
    scene.replace(scene.find(slot), slot.size(), R"("id": "uni_face" }] },)");
    const std::string glazes = R"("count": 3 })";
    // Only the glaze resource has a count of 3, so this empties that category alone.
    scene.replace(scene.find(glazes), glazes.size(), R"("count": 0 })");
    const std::string file = "scenes/S.scene.json";
    const std::string at = file + ": Root/Pages/Decor";
    // The whole list is compared, so order and wording count. Problems come in the order of the
    // scene tree: the page, the donut and chooser below it, then the bare pieces under Root. The
    // first message comes from the "nothing" button that Scene already has, the next three from
    // the edits, and the last eight from the bare pieces.
    EXPECT_EQ(
        Engine::CheckSceneText(file, FoodTesting::GameScene({scene + "," + bare, "", ""}), nullptr),
        (Names{at + ": QDPageDecor.btnDecorGroup: Root/Pages/Decor/Group/Categories/Nothing asks "
                    "for the category \"nothing\", which no selection model has: its chooser "
                    "would be empty",
               at + ": QDPageDecor.selectionContainer: the face category \"uni_eyes\" has no slot "
                    "of that id on the donut: its picks would show nothing",
               at + "/Plate/Donut: QDFinalDonut.templateDecor: no template: a free decoration "
                    "could never show",
               at + "/Group/Chooser: QDScrollSelectContainer.selectionModels[0]: the category "
                    "\"glaze\" has no items: its chooser would be empty",
               file + ": Root/Decor: QDPageDecor: no donut: there would be nothing to decorate",
               file + ": Root/Decor: QDPageDecor: no chooser: the category buttons would open "
                      "nothing",
               file + ": Root/Donut: QDFinalDonut.templateDecor: no template: a free decoration "
                      "could never show",
               file + ": Root/Donut: QDFinalDonut.templateBite: no template: a bite could never "
                      "show",
               file + ": Root/Donut: QDFinalDonut.rectDecor: no area: decorations would have "
                      "nowhere to be",
               file + ": Root/Chooser: QDScrollSelectContainer.templateItem: no template: the "
                      "chooser could show no entry",
               file + ": Root/Chooser: QDScrollSelectContainer.parentItem: no parent: the chooser "
                      "could show no entry",
               file + ": Root/Chooser: QDScrollSelectContainer.selectionModels: no category: "
                      "every chooser would be empty"}));
}

}  // namespace

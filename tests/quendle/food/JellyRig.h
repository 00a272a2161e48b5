/*
 * Builds the scene text for a jelly page from a JellySetup, loads it into a FoodTesting::FoodRig
 * and plays it with taps and drags at fixed points. The same position helpers feed the scene text
 * and the pointer input, so a tap at ButtonPos(1) lands on the button that Scene() put there. A
 * test has to check `loaded` before it uses the injector, which is looked up after a successful
 * load. ChooseJelly and DrawUp then lead the page from the question to a later stage, waiting out
 * each animation. Ad requests gather in one list shared by the whole process, which every new
 * JellyRig empties.
 */
#pragma once
// The jelly page on a food game scene of its own, played through real pointer input: the
// question, the choice panel, the jar and the injector, the donut's holes, and a page after
// it. World positions are screen positions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/alert/QDConfirmScreen.h"
#include "quendle/food/QDJellyInjector.h"
#include "quendle/food/QDJellyJar.h"
#include "quendle/food/QDPageFillJelly.h"
#include "quendle/food/QDSelectJelly.h"
#include "quendle/food/QDSubPageInjectJelly.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"

namespace JellyTesting {

using Engine::PointerInput;
using Engine::Vec2;
using Names = std::vector<std::string>;

// Every ad request the page makes: its type and whether it came with a completion.
struct AdRequest {
    Yamble::Ads::AdType type;
    bool withCompletion;
    bool operator==(const AdRequest&) const = default;
};
// The ad system is created from the scene text by its type name, so a test has no chance to hand
// it a list. A static inside an inline function gives all including files the same one.
inline std::vector<AdRequest>& AdRequests() {
    static std::vector<AdRequest> requests;
    return requests;
}

// The game's ad system, counting what it is asked for (no provider: nothing is shown).
struct CountingAds : Quendle::Ads::QDAdsSystem {
    bool Show(Yamble::Ads::AdType type, std::function<void()> onComplete) override {
        // Whether there is a completion has to be read before the next line moves it away; a
        // moved-from std::function is in an unspecified state.
        AdRequests().push_back({type, bool(onComplete)});
        return QDAdsSystem::Show(type, std::move(onComplete));
    }
};

// The type name must match the one that JellyRig's constructor registers CountingAds under.
inline const char* kAds = R"("components": [{ "type": "JellyCountingAds" }])";

// Where things are: the jar rests at (300, 200), the injector at (500, 300) with its plunger
// 200 above its middle (above the barrel) and its needle tip 160 below; the inject stage parks it
// at (950, 300); the holes lie at (400, 250), (600, 250), ...; the jelly buttons at (300, 320),
// (568, 320), ...; yes at (450, 200), no at (686, 200).
const Vec2 kJarRest{300, 200};
const Vec2 kInjectorRest{500, 300};
const Vec2 kPark{950, 300};
const Vec2 kYes{450, 200};
const Vec2 kNo{686, 200};
inline Vec2 HolePos(int i) {
    return {400 + 200 * float(i), 250};
}
// The buttons are 150 wide and 268 apart, which leaves a gap of 118, so a tap at one centre cannot
// reach its neighbour.
inline Vec2 ButtonPos(int i) {
    return {300 + 268 * float(i), 320};
}

struct JellySetup {
    // Only the first id equals a model id exactly. " Custard " differs from "custard" by its
    // capital and the spaces around it, and "mango" has no entry in Models().
    std::vector<std::string> buttonIds{"strawberry", " Custard ", "mango"};
    int holes = 2;
};

// The jar, the injector and the holes each get their own folder with the same ids: Models("drop")
// gives custard the sprite "sprites/game/jelly/drop/custard". An id left out here is unknown to
// all three.
inline std::string Models(const std::string& folder) {
    std::string list;
    for (const char* kind : {"strawberry", "custard"})
        list += std::string(list.empty() ? "" : ", ") + R"({ "id": ")" + kind +
                R"(", "sprite": "sprites/game/jelly/)" + folder + "/" + kind + "\" }";
    return "[" + list + "]";
}

// Anchored to the parent's lower left corner, so p is a screen position as long as the parent
// fills the screen. Under a smaller parent the same numbers would land elsewhere and the taps
// would miss.
inline std::string At(Vec2 p, Vec2 size) {
    return R"("rect": { "anchor": [0, 0], "anchoredPosition": [)" + std::to_string(p.x) + ", " +
           std::to_string(p.y) + "], \"sizeDelta\": [" + std::to_string(size.x) + ", " +
           std::to_string(size.y) + "] }";
}

// Anchors at the parent's corners with no extra size make an object as large as its parent. Each
// level down to the placed objects needs this for At() to mean screen positions.
inline const char* kStretch =
    R"("rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] })";

inline std::string Scene(const JellySetup& s) {
    const std::string page = "@Root/Pages/Jelly/";
    std::string holes, holeRefs, buttons, buttonRefs;
    // Each hole is written twice: as an object under Inject and as a path in the "holes" list,
    // here "@Root/Pages/Jelly/Inject/Hole0" for the first. Both must use the same name.
    for (int i = 0; i < s.holes; ++i) {
        const std::string name = "Hole" + std::to_string(i);
        // Starts with a comma because the holes follow the Donut in its list of children; with no
        // holes the list still stays valid. The buttons have no such sibling before them and are
        // joined by commas instead.
        holes += R"(, { "name": ")" + name + "\", " + At(HolePos(i), {56, 64}) +
                 R"(, "components": [{ "type": "Image", "sprite": "sprites/game/jelly/hole" }] })";
        holeRefs +=
            std::string(holeRefs.empty() ? "" : ", ") + "\"" + page + "Inject/" + name + "\"";
    }
    for (std::size_t i = 0; i < s.buttonIds.size(); ++i) {
        const std::string name = "Button" + std::to_string(i);
        buttons +=
            std::string(buttons.empty() ? "" : ", ") + R"({ "name": ")" + name + "\", " +
            At(ButtonPos(int(i)), {150, 150}) +
            R"(, "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] })";
        // The id goes into the JSON as it stands, so it must not contain quotes or backslashes.
        buttonRefs += std::string(buttonRefs.empty() ? "" : ", ") + R"({ "id": ")" +
                      s.buttonIds[i] + R"(", "btn": ")" + page + "Panel/" + name + "\" }";
    }
    // The result is a run of objects without enclosing brackets. The jar and the injector start
    // with the lemon sprite, which is in none of the Models() lists, so a test can tell a sprite
    // that was set from the one at the start. Panel starts inactive, and Next is the second page,
    // index 1.
    return R"(
  { "name": "Bg", "rect": { "sizeDelta": [100, 100] }, "components": [{ "type": "Image" },
      { "type": "QDBackground", "imgBg": "@Root/Bg", "resourceBgFolder": "sprites/bg" }] },
  { "name": "Pages", )" +
           std::string(kStretch) + R"(, "children": [
    { "name": "Jelly", )" +
           kStretch + R"(, "components": [{ "type": "CanvasGroup" },
        { "type": "QDPageFillJelly", "id": "jelly", "bgHandler": "@Root/Bg",
          "suckJellyGroup": ")" +
           page + R"(Suck", "selectJelly": ")" + page + R"(Panel",
          "injector": ")" +
           page + R"(Suck/Injector", "jar": ")" + page + R"(Suck/Jar",
          "pageInject": ")" +
           page + R"(Inject", "fingerTutor": "@Root/Tutor", "instructions": "@Root/Banner",
          "confirmScreen": ")" +
           page + R"(Confirm" }],
      "children": [
      { "name": "Suck", )" +
           kStretch + R"(, "children": [
        { "name": "Jar", )" +
           At(kJarRest, {220, 240}) + R"(, "components": [{ "type": "Image" },
            { "type": "QDJellyJar", "imgContent": ")" +
           page + R"(Suck/Jar/Content", "jellies": )" + Models("jar_fill") + R"( }],
          "children": [{ "name": "Content", "rect": { "sizeDelta": [176, 150] },
            "components": [{ "type": "Image", "sprite": "sprites/game/jelly/jar_fill/lemon" }] }] },
        { "name": "Injector", )" +
           At(kInjectorRest, {120, 320}) + R"(, "components": [{ "type": "QDJellyInjector",
            "jellies": )" +
           Models("fill") + R"(, "imgFill": ")" + page + R"(Suck/Injector/Fill",
            "imgPuller": ")" +
           page + R"(Suck/Injector/Puller", "sfxSuckId": "suck",
            "injectArea": ")" +
           page + R"(Suck/Injector/Tip", "sfxInjectId": "inject",
            "particleInjectId": "sparkle", "btnSuck": ")" +
           page + R"(Suck/Injector/Puller" }],
          "children": [
          { "name": "Puller", "rect": { "anchoredPosition": [0, 200], "sizeDelta": [100, 140] },
            "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] },
          { "name": "Barrel", "rect": { "sizeDelta": [120, 320] }, "components": [{ "type": "Image" }] },
          { "name": "Fill", "rect": { "sizeDelta": [64, 200] }, "components": [{ "type": "Image",
              "sprite": "sprites/game/jelly/fill/lemon", "imageType": 3, "fillMethod": 1,
              "fillAmount": 0, "raycastTarget": false }] },
          { "name": "Tip", "rect": { "anchoredPosition": [0, -160], "sizeDelta": [10, 10] } } ] } ] },
      { "name": "Inject", )" +
           kStretch + R"(, "components": [{ "type": "QDSubPageInjectJelly",
          "injector": ")" +
           page + R"(Suck/Injector", "injectorArea": ")" + page + R"(Inject/Park",
          "drops": )" +
           Models("drop") + R"(, "holes": [)" + holeRefs + R"(] }],
        "children": [
        { "name": "Donut", )" +
           At({500, 250}, {260, 260}) +
           R"(, "components": [{ "type": "Image", "raycastTarget": false }] })" + holes + R"(,
        { "name": "Park", )" +
           At(kPark, {0, 0}) + R"( } ] },
      { "name": "Panel", "active": false, )" +
           kStretch + R"(, "components": [{ "type": "CanvasGroup" },
          { "type": "QDSelectJelly", "jellyButtons": [)" +
           buttonRefs + R"(] }],
        "children": [)" +
           buttons + R"(] },
      { "name": "Confirm", )" +
           kStretch + R"(, "components": [{ "type": "CanvasGroup" },
          { "type": "QDConfirmScreen", "canvasGroup": ")" +
           page + R"(Confirm", "btnYes": ")" + page + R"(Confirm/Yes",
            "btnNo": ")" +
           page + R"(Confirm/No" }],
        "children": [
        { "name": "Yes", )" +
           At(kYes, {120, 120}) +
           R"(, "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] },
        { "name": "No", )" +
           At(kNo, {120, 120}) +
           R"(, "components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }] } ] } ] },
    { "name": "Next", )" +
           kStretch + R"(, "components": [{ "type": "CanvasGroup" },
        { "type": "YFGamePageBase", "id": "decor" }] } ] },
  { "name": "Banner", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 600] },
    "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text", "models": [
      { "id": "fill_jelly", "txt": "FILL THEM WITH JELLY?", "sfx": "vo_fill_jelly" },
      { "id": "select_jelly", "txt": "PICK A JELLY", "sfx": "vo_select_jelly" },
      { "id": "inject_jelly", "txt": "FILL THE DONUTS", "sfx": "vo_inject_jelly" } ] }],
    "children": [{ "name": "Text", "rect": { "sizeDelta": [400, 60] },
                   "components": [{ "type": "Text", "raycastTarget": false }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false, "rect": { "sizeDelta": [80, 80] },
      "components": [{ "type": "Image", "color": "#ffffff00", "raycastTarget": false }] }] })";
}

class JellyRig {
  public:
    explicit JellyRig(const JellySetup& setup = {}, bool withAds = true) {
        // The static initialiser runs once per process, so the type is registered a single time
        // however many rigs are made, and before the first scene that names it is loaded.
        static const bool registered = [] {
            Engine::ComponentTypes::Register<CountingAds>("JellyCountingAds");
            return true;
        }();
        (void)registered;
        // Emptied before the scene loads, so requests made during loading and the first frame are
        // counted as well.
        AdRequests().clear();
        rig = std::make_unique<FoodTesting::FoodRig>(
            FoodTesting::GameSetup{Scene(setup), "", ""},
            withAds ? std::vector<std::string>{kAds} : std::vector<std::string>{});
        // After a failed load `loaded` stays false and the injector stays null; the lookups below
        // would have no scene to search.
        if (!rig->loaded) return;
        // Added before the first frame runs, so a page announced in that frame is recorded too.
        // The callback holds `this`, so the rig object must stay at its address.
        rig->gc->OnChangePage.Add([this](const std::string& id) { pages.push_back(id); });
        rig->Frames(1);
        injector = &Get<Quendle::Food::QDJellyInjector>("Jelly/Suck/Injector");
        loaded = true;
    }

    void Frames(int n) { rig->Frames(n); }
    void Wait(float seconds) { rig->Frames(rig->FramesIn(seconds)); }
    void Tap(Vec2 at) { rig->Tap(at); }
    void Drag(Vec2 from, Vec2 to) { rig->Drag(from, to, 8); }
    Engine::SceneObject& Find(const std::string& path) { return rig->Find("Root/Pages/" + path); }
    template <class T>
    T& Get(const std::string& path) {
        return rig->Get<T>("Root/Pages/" + path);
    }
    Quendle::Food::QDPageFillJelly& Page() { return Get<Quendle::Food::QDPageFillJelly>("Jelly"); }
    // Found once: the inject stage moves it to its parking place.
    Quendle::Food::QDJellyInjector& Injector() { return *injector; }
    Quendle::Food::QDSubPageInjectJelly& Inject() {
        return Get<Quendle::Food::QDSubPageInjectJelly>("Jelly/Inject");
    }
    Engine::SceneObject& Hole(int i) { return Find("Jelly/Inject/Hole" + std::to_string(i)); }
    Engine::SceneObject& Hand() { return rig->Find("Root/Tutor/Hand"); }
    Vec2 InjectorPos() { return Injector().Rect().Position(); }
    std::string Sprite(const std::string& path) { return FoodTesting::SpritePath(Find(path)); }
    std::string BgSprite() { return FoodTesting::SpritePath(rig->Find("Root/Bg")); }
    std::string Banner() { return rig->Get<Engine::Text>("Root/Banner/Text").text; }
    Names Playing() { return rig->Playing(); }
    bool IsPlaying(const std::string& name) { return rig->Playing(name); }
    int PageIndex() const { return rig->gc->CurPageIndex(); }

    // Yes, a jelly button, the fly-in: the plunger waits for its tap.
    void ChooseJelly(int button) {
        // Must start from the question. The index counts through buttonIds, so 1 is " Custard " in
        // the default setup.
        Tap(kYes);
        // The panel is inactive until the question has been answered, so the second tap needs a
        // moment before it.
        Wait(0.1f);
        Tap(ButtonPos(button));
        Wait(1.1f);
    }
    // ... and the drawing up and the injector's fly-in to its parking place.
    void DrawUp(int button) {
        // Begins at the question as well, so it replaces a call of ChooseJelly and does not follow
        // one. The waits add up to 3.3 s: 0.1 + 1.1 + 1.05 + 1.05.
        ChooseJelly(button);
        // The position is read from the plunger as it is now, not worked out from kInjectorRest.
        Tap(Injector().imgPuller->Rect().Position());
        Wait(1.05f);  // drawn up
        Wait(1.05f);  // parked
    }

    std::unique_ptr<FoodTesting::FoodRig> rig;
    bool loaded = false;
    Quendle::Food::QDJellyInjector* injector = nullptr;
    Names pages;  // ids of the pages shown, in order
};

}  // namespace JellyTesting

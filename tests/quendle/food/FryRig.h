#pragma once
// The frying page on a food game scene of its own, followed by a page that only shows that
// the game moved on. The canvas spans the screen, so world positions are screen positions:
// the fryer in the middle with its switch on the right, three raw donuts on the left, their
// places in the oil in a row and their places on the tray in a row below. The oil's
// bubbles are the rig's looping "stream" effect, of which the pool holds one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quendle/food/QDFryDonut.h"
#include "quendle/food/QDFryingPan.h"
#include "quendle/food/QDPageFry.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"
#include "yamble/food/YFGameProgressBar.h"

namespace FryTesting {

using Engine::Vec2;
using FoodTesting::Near;
using Kind = Engine::PointerInput::Kind;

constexpr Vec2 kFryer{700, 380};
constexpr Vec2 kOil{700, 400};
constexpr Vec2 kSwitch{950, 200};
constexpr Vec2 kLampOn{880, 300};
constexpr Vec2 kDonuts[] = {{150, 150}, {150, 300}, {150, 450}};
constexpr Vec2 kFrySlots[] = {{600, 400}, {700, 400}, {800, 400}};
constexpr Vec2 kTraySlots[] = {{600, 100}, {700, 100}, {800, 100}};

inline std::string At(Vec2 p) {
    return "[" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + "]";
}

// An object under the page, placed at a world position.
inline std::string Placed(const std::string& name, Vec2 p, const std::string& rest = "") {
    return R"({ "name": ")" + name + R"(", "rect": { "anchor": [0, 0], "anchoredPosition": )" +
           At(p) + R"(, "sizeDelta": [100, 100] })" + (rest.empty() ? "" : ", " + rest) + " }";
}

struct FryLists {
    int donuts = 3;
    int frySlots = 3;
    int traySlots = 3;
};

inline std::string Refs(const std::string& name, int n) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out +=
            std::string(i > 1 ? ", " : "") + "\"@Root/Pages/Fry/" + name + std::to_string(i) + "\"";
    return "[" + out + "]";
}

inline std::string Pieces(const FryLists& lists = {}) {
    const std::string page = "@Root/Pages/Fry/";
    std::string parts;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        parts +=
            ",\n" + Placed("Oil" + n, kFrySlots[i]) + ",\n" + Placed("Tray" + n, kTraySlots[i]);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        parts += ",\n" + Placed("Donut" + n, kDonuts[i],
                                R"("components": [{ "type": "Image" },
          { "type": "QDFryDonut", "id": "donut", "imgFinal": ")" +
                                    page + "Donut" + n + R"(/Final",
            "resourceFolderRaw": "sprites/game/fry/raw", "resourceFolderFinal": "sprites/game/fry/final",
            "maxSize": 100, "particleReadyId": "sparkle", "particleFryId": "sparkle",
            "particleDoneId": "sparkle", "sfxFryId": "fry", "sfxDoneId": "ding" }],
          "children": [{ "name": "Final", "active": false,
                         "components": [{ "type": "Image", "raycastTarget": false }] }])");
    }
    return R"(
  { "name": "Banner", "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text",
      "models": [ { "id": "fry_dough", "txt": "TURN ON THE FRYER", "sfx": "vo_fry_dough" },
                  { "id": "fry_donut", "txt": "FRY THE DONUTS", "sfx": "vo_fry_donut" },
                  { "id": "remove_donuts", "txt": "TAKE OUT THE DONUTS", "sfx": "vo_remove_donuts" } ] }],
    "children": [{ "name": "Text", "components": [{ "type": "Text", "raycastTarget": false }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false,
                   "components": [{ "type": "Image", "raycastTarget": false }] }] },
  { "name": "Pages", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "children": [
    { "name": "Fry", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "QDPageFry", "id": "fry",
        "donuts": )" +
           Refs("Donut", lists.donuts) + R"(, "frySlots": )" + Refs("Oil", lists.frySlots) +
           R"(, "traySlots": )" + Refs("Tray", lists.traySlots) + R"(,
        "fryPan": ")" +
           page + R"(Fryer", "fingerTutor": "@Root/Tutor", "instructions": "@Root/Banner",
        "progressBar": ")" +
           page + R"(Bar" }],
      "children": [
        )" +
           Placed("Fryer", kFryer,
                  R"("components": [{ "type": "QDFryingPan", "btnSwitch": ")" + page +
                      R"(Switch", "txtDegree": ")" + page + R"(Degree",
          "imgOff": ")" +
                      page + R"(Switch", "imgOn": ")" + page + R"(Switch/On", "imgOil": ")" + page +
                      R"(Oil", "imgIndicatorOn": ")" + page + R"(LampOn",
          "imgIndicatorSet": ")" +
                      page + R"(LampSet", "matOil": "oil", "particleOilId": "stream",
          "particleSwitchId": "sparkle", "sfxSwitchId": "switch", "sfxOnId": "sizzle",
          "sfxHeatedId": "heated" }])") +
           ",\n" +
           Placed("Oil", kOil, R"("components": [{ "type": "Image", "raycastTarget": false }])") +
           ",\n" +
           Placed("Degree", {700, 250},
                  R"("components": [{ "type": "Text", "raycastTarget": false }])") +
           ",\n" +
           Placed(
               "LampOn", kLampOn,
               R"("active": false, "components": [{ "type": "Image", "raycastTarget": false }])") +
           ",\n" +
           Placed(
               "LampSet", {920, 300},
               R"("active": false, "components": [{ "type": "Image", "raycastTarget": false }])") +
           ",\n" +
           Placed("Switch", kSwitch,
                  R"("components": [{ "type": "Image" }, { "type": "QDBtnBase", "sfxTap": "" }],
          "children": [{ "name": "On", "active": false,
                         "components": [{ "type": "Image", "raycastTarget": false }] }])") +
           ",\n" + Placed("Bar", {300, 600}, R"("components": [{ "type": "YFGameProgressBar",
            "imgProgress": ")" + page + R"(Bar/Fill", "sfxFilledId": "pop" }],
          "children": [{ "name": "Fill", "components": [{ "type": "Image", "raycastTarget": false,
                         "imageType": 3, "fillAmount": 0 }] }])") +
           parts + R"( ] },
    { "name": "Next", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "next" }] } ] })";
}

class FryRig : public FoodTesting::FoodRig {
  public:
    explicit FryRig(const FryLists& lists = {}, const std::string& food = "vanilla")
        : FoodRig({Pieces(lists), R"("defaultFoodId": ")" + food + "\"", ""}) {
        if (!loaded) return;
        Frames(1);  // the controller sets the pieces up and shows the page
        gc->OnChangePage.Add([this](const std::string& id) { pages.push_back(id); });
    }

    static std::string Path(const std::string& piece) { return "Root/Pages/Fry/" + piece; }
    Quendle::Food::QDPageFry& Page() { return Get<Quendle::Food::QDPageFry>(Path("")); }
    Quendle::Food::QDFryingPan& Pan() { return Get<Quendle::Food::QDFryingPan>(Path("Fryer")); }
    Quendle::Food::QDFryDonut& Donut(int i) {
        return Get<Quendle::Food::QDFryDonut>(Path("Donut" + std::to_string(i + 1)));
    }
    Vec2 DonutPos(int i) { return Donut(i).Rect().Position(); }
    float Alpha(const std::string& piece) { return Get<Engine::Image>(Path(piece)).color.a; }
    bool Active(const std::string& piece) { return Find(Path(piece)).ActiveSelf(); }
    std::string Banner() { return Get<Engine::Text>("Root/Banner/Text").text; }
    std::string Degree() { return Get<Engine::Text>(Path("Degree")).text; }
    float Fill() { return Get<Yamble::Food::YFGameProgressBar>(Path("Bar")).Fill(); }

    void TapSwitch() { Tap(kSwitch); }
    // Switched on and waited for the hot oil: 1 s of switching, 2 s of heating.
    void HeatOil() {
        TapSwitch();
        Frames(FramesIn(3.0f) + 2);
    }
    // Picked up where it is and let go at `to`.
    void DragDonut(int i, Vec2 to) { Drag(DonutPos(i), to, 6); }
    // Let go where it is, then waited out: the slide (0.5 s) and the fry (2 s).
    void FryDonut(int i) {
        DragDonut(i, DonutPos(i) + Vec2{60, 40});
        Frames(FramesIn(2.5f) + 2);
    }
    // Every donut fried and the last share of the bar filled.
    void FryAll() {
        HeatOil();
        for (int i = 0; i < 3; ++i) FryDonut(i);
        Frames(FramesIn(0.5f) + 2);
    }

    std::vector<std::string> pages;  // ids of the pages shown after set-up
};

}  // namespace FryTesting

#pragma once
// The rolling page on a food game scene of its own, followed by a page that only shows that
// the game moved on. The canvas spans the screen, so world positions are screen positions:
// the dough at (568, 300) with three cut spots on it, the pin above it, the cutter at rest on
// the right, the tray below; cutter and tray wait off screen at Show, the pin leaves to Hide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quendle/food/QDDonutCutter.h"
#include "quendle/food/QDDough.h"
#include "quendle/food/QDPageRolling.h"
#include "quendle/food/QDRollingPin.h"
#include "yamble/audio/YSound.h"
#include "yamble/food/FoodRig.h"

namespace RollingTesting {

using Engine::Vec2;
using FoodTesting::Near;
using Kind = Engine::PointerInput::Kind;

constexpr Vec2 kDough{568, 300};
constexpr Vec2 kPin{568, 470};
constexpr Vec2 kCutter{950, 300};
constexpr Vec2 kTray{568, 80};
constexpr Vec2 kShow{1300, 80};
constexpr Vec2 kHide{-300, 470};
constexpr Vec2 kSpots[] = {{468, 300}, {568, 300}, {668, 300}};
constexpr Vec2 kPlaces[] = {{428, 80}, {568, 80}, {708, 80}};  // on the tray

inline std::string Pieces(int steps) {
    const std::string page = "@Root/Pages/Rolling/";
    return R"(
  { "name": "Banner", "components": [{ "type": "QDInstructions", "txt": "@Root/Banner/Text",
      "models": [ { "id": "rolling_board", "txt": "ROLL OUT THE DOUGH", "sfx": "vo_rolling_board" },
                  { "id": "cut_donut_shape", "txt": "CUT OUT THE DONUTS", "sfx": "vo_cut_donut_shape" } ] }],
    "children": [{ "name": "Text", "components": [{ "type": "Text" }] }] },
  { "name": "Tutor", "components": [{ "type": "QDFingerTutor", "imgHand": "@Root/Tutor/Hand" }],
    "children": [{ "name": "Hand", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] }] },
  { "name": "Pages", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }, "children": [
    { "name": "Rolling", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [{ "type": "CanvasGroup" }, { "type": "QDPageRolling", "id": "rolling",
        "dough": ")" +
           page + R"(Dough", "roller": ")" + page + R"(Pin", "cutter": ")" + page + R"(Cutter",
        "tray": ")" +
           page + R"(Tray", "rectShow": ")" + page + R"(Show", "rectHide": ")" + page + R"(Hide",
        "fingerTutor": "@Root/Tutor", "instructions": "@Root/Banner" }],
      "children": [
        { "name": "Dough", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 300] },
          "components": [{ "type": "Image", "raycastTarget": false }, { "type": "QDDough",
            "imgDough": ")" +
           page + R"(Dough", "resourceFolder": "sprites/game/rolling/dough",
            "steps": )" +
           std::to_string(steps) + R"(, "particleRollId": "sparkle", "particleDoneId": "sparkle",
            "rectParticle": ")" +
           page + R"(Dough", "sfxRollId": "roll", "sfxDoneId": "ding" }] },
        { "name": "Cuts", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 300] }, "children": [
          { "name": "Cut1", "rect": { "anchoredPosition": [-100, 0] }, "components": [{ "type": "Image", "raycastTarget": false }] },
          { "name": "Cut2", "components": [{ "type": "Image", "raycastTarget": false }] },
          { "name": "Cut3", "rect": { "anchoredPosition": [100, 0] }, "components": [{ "type": "Image", "raycastTarget": false }] } ] },
        { "name": "Mark", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] },
        { "name": "Tray", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 80], "sizeDelta": [460, 170] },
          "components": [{ "type": "Image", "raycastTarget": false }], "children": [
          { "name": "Result1", "rect": { "anchoredPosition": [-140, 0] }, "components": [{ "type": "Image", "raycastTarget": false }] },
          { "name": "Result2", "components": [{ "type": "Image", "raycastTarget": false }] },
          { "name": "Result3", "rect": { "anchoredPosition": [140, 0] }, "components": [{ "type": "Image", "raycastTarget": false }] } ] },
        { "name": "Pin", "rect": { "anchor": [0, 0], "anchoredPosition": [568, 470], "sizeDelta": [300, 60] },
          "components": [{ "type": "Image" }, { "type": "QDRollingPin", "id": "pin" }] },
        { "name": "Cutter", "rect": { "anchor": [0, 0], "anchoredPosition": [950, 300], "sizeDelta": [150, 150] },
          "components": [{ "type": "Image" }, { "type": "QDDonutCutter", "id": "cutter",
            "resourceFolder": "sprites/game/rolling/cut", "imgCutter": ")" +
           page + R"(Cutter",
            "imgCircleMark": ")" +
           page + R"(Mark", "sfxCutStartId": "whoosh", "sfxCutDoneId": "cut",
            "imgCuts": [")" +
           page + R"(Cuts/Cut1", ")" + page + R"(Cuts/Cut2", ")" + page + R"(Cuts/Cut3"],
            "imgResults": [")" +
           page + R"(Tray/Result1", ")" + page + R"(Tray/Result2", ")" + page +
           R"(Tray/Result3"] }] },
        { "name": "Show", "rect": { "anchor": [0, 0], "anchoredPosition": [1300, 80] } },
        { "name": "Hide", "rect": { "anchor": [0, 0], "anchoredPosition": [-300, 470] } } ] },
    { "name": "Next", "components": [{ "type": "CanvasGroup" }, { "type": "YFGamePageBase", "id": "next" }] } ] })";
}

class RollingRig : public FoodTesting::FoodRig {
  public:
    explicit RollingRig(int steps, const std::string& food = "vanilla")
        : RollingRig(Pieces(steps), food) {}
    RollingRig(const std::string& pieces, const std::string& food)
        : FoodRig({pieces, R"("defaultFoodId": ")" + food + "\"", ""}) {
        if (loaded) Frames(1);  // the controller sets the pieces up and shows the page
    }

    static std::string At(const std::string& piece) { return "Root/Pages/Rolling/" + piece; }
    Quendle::Food::QDDough& Dough() { return Get<Quendle::Food::QDDough>(At("Dough")); }
    Quendle::Food::QDDonutCutter& Cutter() {
        return Get<Quendle::Food::QDDonutCutter>(At("Cutter"));
    }
    Vec2 Pos(const std::string& piece) { return Find(At(piece)).rect.Position(); }
    bool Active(const std::string& piece) { return Find(At(piece)).ActiveSelf(); }
    std::string Sprite(const std::string& piece) {
        return FoodTesting::SpritePath(Find(At(piece)));
    }

    // With the pointer held on the pin: one move a frame, to and fro across the dough.
    void Roll(int frames) {
        for (int i = 0; i < frames; ++i, _side = -_side) {
            _at = _grab + Vec2{_side, 0};
            Send(Kind::Move, _at);
        }
    }
    void Grab(Vec2 at) {
        _grab = _at = at;
        Send(Kind::Down, at);
    }
    void Release() { Send(Kind::Up, _at); }
    // Press and release without moving; unlike FoodRig's, Roll and Release go on from here.
    void Tap(Vec2 at) {
        Grab(at);
        Release();
    }
    // A one-picture dough let go: a second later pin and cutter change places.
    void ReachCutting() {
        Tap(kPin);
        Frames(FramesIn(2.0f) + 4);
    }
    // Press and release the resting cutter, then wait for the cut to be over.
    void Cut() {
        Tap(kCutter);
        Frames(FramesIn(2.0f) + 4);
    }

  private:
    Vec2 _grab;
    Vec2 _at;
    float _side = 40;
};

}  // namespace RollingTesting

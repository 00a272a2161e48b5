#include "quendle/food/QDDonutCutter.h"

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/utils/Assert.h"

namespace Quendle::Food {

using Yamble::Core::ImageExtensions;
using Yamble::Food::PlaySfx;

namespace {

constexpr float kFlight = 0.5f;  // seconds, to a spot, back home, and the copy's jump

void SetActive(Engine::Image* img, bool active) {
    if (img) img->Object().SetActive(active);
}

}  // namespace

void QDDonutCutter::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    _initPos = Rect().Position();
    LoadShapes(gc.SelectedFood());
    using Ev = const Engine::PointerEventData&;
    OnFocusDrag.Add(*this, [this](Ev) { Press(); });
    OnDragEnd.Add(*this, [this](Ev) { Release(); });
    _curCut = Yamble::Generic::CapacityData(int(imgCuts.size()), 0);
}

// The same shape marks every spot on the dough and lies in every place on the tray.
void QDDonutCutter::LoadShapes(const std::string& foodId) {
    const std::string id = Yamble::Core::StringExt::Standardize(foodId);
    const std::string path = resourceFolder.empty() ? id : resourceFolder + "/" + id;
    for (std::size_t i = 0; i < imgCuts.size(); ++i) {
        Engine::SpritePtr sprite = Engine::CurrentRun().resources.TryLoadSprite(path);
        Yamble::Core::Assert::Null(sprite, "cant find sprite path = " + path);
        for (Engine::Image* img : {At(imgCuts, int(i)), At(imgResults, int(i))}) {
            if (!img) continue;
            img->sprite = sprite;
            SetActive(img, false);
        }
    }
}

void QDDonutCutter::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    _twRotation.Update(dt);
    _twResult.Update(dt);
}

void QDDonutCutter::Press() {
    if (IsDone.Value || IsCutting.Value || !CurCutImg()) return;  // no spot left to cut
    IsCutting.Next(true);
    _isFocused = true;
    ShowCircleMark(true);
}

// Wherever the cutter is let go, it cuts the next spot.
void QDDonutCutter::Release() {
    if (_isFocused) {
        ShowCircleMark(false);
        AnimateCut();
    }
    _isFocused = false;
}

void QDDonutCutter::ShowCircleMark(bool flag) {
    Engine::Image* mark = imgCircleMark.Get();
    SetActive(mark, flag);
    if (!flag) {
        _twRotation.Stop();
        return;
    }
    const Engine::Image* spot = CurCutImg();
    if (!mark || !spot) return;
    mark->Rect().SetPosition(spot->Rect().Position());
    // One clockwise turn every 2 seconds, for as long as the finger holds the cutter.
    _twRotation.Start(nullptr, Yamble::Tween::Timing(2.0f, -1), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) {
            if (Engine::Image* m = imgCircleMark.Get()) ImageExtensions::SetRotation(*m, -359 * t);
        });
}

void QDDonutCutter::AnimateCut() {
    const Engine::Image* spot = CurCutImg();
    if (!spot) return;
    Disabled = true;
    PlaySfx(_sfx.Get(), sfxCutStartId);
    Move(spot->Rect().Position(), true, kFlight, [this] { Spin(); });
}

void QDDonutCutter::Spin() {
    _twRotation.Start([this] { FinishCut(); }, Yamble::Tween::Timing(1), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) {
            if (Engine::Image* c = imgCutter.Get()) ImageExtensions::SetRotation(*c, -359 * t);
        });
}

void QDDonutCutter::FinishCut() {
    PlaySfx(_sfx.Get(), sfxCutDoneId);
    Engine::Image* spot = CurCutImg();
    SetActive(spot, true);
    MoveResult(spot ? spot->Rect().Position() : _initPos);
    Move(_initPos, true, kFlight, [this] { Home(); });
}

void QDDonutCutter::MoveResult(Engine::Vec2 from) {
    Engine::Image* result = CurResultImg();
    if (!result) {
        Landed();  // no place on the tray: the cut still counts
        return;
    }
    const Engine::Vec2 to = result->Rect().Position();
    result->Rect().SetPosition(from);
    SetActive(result, true);
    const Engine::Vec2 control = from + (to - from) * 0.1f + Engine::Vec2{50, 100};
    _twResult.Start([this] { Landed(); }, from, to, control, kFlight, 0.0f)
        .Cur.Add([this, idx = _curCut.Cur](Engine::Vec2 p) {
            if (Engine::Image* r = At(imgResults, idx)) r->Rect().SetPosition(p);
        });
}

void QDDonutCutter::Landed() {
    _curCut.Add();
    if (!_curCut.IsFull()) return;
    Disabled = true;  // for good
    IsDone.Next(true);
}

// The cut is over once the cutter is home (the copy has landed by then): only now may it be
// pressed again, so a quick press never sends it back to the spot it has just cut.
void QDDonutCutter::Home() {
    IsCutting.Next(false);
    if (!IsDone.Value) Disabled = false;
}

void QDDonutCutter::CheckScene(const QDDonutCutter& cutter, Engine::SceneCheck& check) {
    const std::size_t spots = cutter.imgCuts.size();
    const std::size_t places = cutter.imgResults.size();
    if (spots == 0)
        check.Within(".imgCuts",
                     [&] { check.Problem("no spot to cut: the page would never end"); });
    if (places != spots)
        check.Within(".imgResults", [&] {
            check.Problem(std::to_string(places) + " places on the tray for " +
                          std::to_string(spots) + " spots to cut");
        });
}

}  // namespace Quendle::Food

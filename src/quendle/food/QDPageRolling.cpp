/*
 * Runs the rolling page as a chain of events. At game start Init stores where the cutter and tray
 * belong and parks both at rectShow; the dough's OnDone starts a tween that feeds Exchange, and
 * its end brings the cutting hint. The cutter's IsDone turning true asks for the next page. The
 * stored positions are the tween's targets, so Init has to come before the dough is done, and the
 * tween advances only through UpdateGameElement.
 */
#include "quendle/food/QDPageRolling.h"

#include <string>

#include "quendle/food/Constants.h"
#include "quendle/food/QDDonutCutter.h"
#include "quendle/food/QDDough.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDRollingPin.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

namespace {

constexpr float kHintDuration = 1;  // seconds

// A missing marker counts as the default Vec2, so the pieces still get a position to move to or
// from.
Engine::Vec2 PosOf(const Engine::SceneObject* o) {
    return o ? o->rect.Position() : Engine::Vec2{};
}

}  // namespace

void QDPageRolling::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    gc.OnStartGame.Add(*this, [this] { Init(); });
}

void QDPageRolling::Init() {
    const Engine::Vec2 show = PosOf(rectShow.Get());
    if (QDDonutCutter* c = cutter.Get()) {
        // Stored before the cutter is moved; read afterwards, it would equal show and Exchange
        // would leave the cutter parked there. The tray below follows the same order.
        _cutterInitPos = c->Rect().Position();
        c->Rect().SetPosition(show);
        c->IsDone.Subscribe(*this, [this](bool done) {
            if (!done) return;
            if (Yamble::Food::YFGameController* gc = GameController.Get()) gc->NextPage();
        });
    }
    if (Engine::SceneObject* t = tray.Get()) {
        _trayInitPos = t->rect.Position();
        t->rect.SetPosition(show);
    }
    if (QDDough* d = dough.Get()) d->OnDone.Add(*this, [this] { OnDoughDone(); });
}

// Shows the drag: from the pin, up over the dough.
void QDPageRolling::OnShow() {
    YFGamePageBase::OnShow();
    if (QDFingerTutor* hand = fingerTutor.Get(); hand && roller) {
        const Engine::Vec2 from = roller->Rect().Position();
        hand->Move(from, from + Engine::Vec2{0, 150}, kHintDuration, [this] {
            if (QDFingerTutor* h = fingerTutor.Get()) h->Hide();
        });
    }
    if (QDInstructions* ins = instructions.Get())
        ins->Show(std::string(Constants::InsRollingBoardId));
}

void QDPageRolling::OnDoughDone() {
    if (QDInstructions* ins = instructions.Get())
        ins->Show(std::string(Constants::InsCutDonutShapeId));
    if (QDRollingPin* pin = roller.Get()) pin->Disabled = true;
    // HintCut waits for the end of the tween because it reads the cutter's position, which changes
    // until then.
    _twMove.Start([this] { HintCut(); }, Yamble::Tween::Timing(moveDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { Exchange(t); });
}

// The pin eases out towards rectHide; cutter and tray come in from rectShow.
void QDPageRolling::Exchange(float t) {
    const Engine::Vec2 show = PosOf(rectShow.Get());
    if (QDRollingPin* pin = roller.Get()) {
        const Engine::Vec2 cur = pin->Rect().Position();
        // Starts from the pin's current place, so each step takes the share t of what is left:
        // with 100 units to go, t = 0.1 leaves 90 and a following t = 0.2 leaves 72. At t = 1 it
        // lands on rectHide.
        pin->Rect().SetPosition(cur + (PosOf(rectHide.Get()) - cur) * t);
    }
    // Tray and cutter use fixed ends instead, so they move in proportion to t: from 600 to 0, t =
    // 0.25 gives 450.
    if (Engine::SceneObject* onTray = tray.Get())
        onTray->rect.SetPosition(show + (_trayInitPos - show) * t);
    if (QDDonutCutter* c = cutter.Get()) c->Rect().SetPosition(show + (_cutterInitPos - show) * t);
}

// Shows the cut: from the cutter to the dough.
void QDPageRolling::HintCut() {
    QDFingerTutor* hand = fingerTutor.Get();
    if (!hand || !cutter || !dough) return;
    hand->Move(cutter->Rect().Position(), dough->Rect().Position(), kHintDuration, [this] {
        if (QDFingerTutor* h = fingerTutor.Get()) h->Hide();
    });
}

void QDPageRolling::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    _twMove.Update(dt);
}

}  // namespace Quendle::Food

/*
 * Runs the chilling step as a chain of callbacks: the tray's arrival brings up the hint hand, a
 * tap on the fridge closes the door, the closed door starts the clock, and the clock's end asks
 * the controller for the next page. The fridge gets its frame time through this page's
 * UpdateGameElement.
 */
#include "quendle/food/QDPageChill.h"

#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneObject.h"
#include "quendle/food/Constants.h"
#include "quendle/food/Extensions.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

void QDPageChill::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    QDFridge* f = fridge.Get();
    if (!f || !gc.SceneStarter) return;
    // The id as stored: a flavour without its picture keeps the designer's tray item.
    f->InitFridge(*gc.SceneStarter,
                  Extensions::GetSpriteFromFolder(resourceItemFolder, gc.SelectedFood(), false));
    _tapFridge.emplace(f->Object(), [this](Engine::Vec2) { CloseFridge(); });
}

void QDPageChill::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    if (QDFridge* f = fridge.Get()) f->UpdateFridge(dt);
}

void QDPageChill::OnShow() {
    YFGamePageBase::OnShow();
    if (QDFridge* f = fridge.Get())
        f->AnimateTray(false, [this] {
            // This may run after OnShow has returned, so both references are looked up again here
            // instead of being captured.
            QDFingerTutor* hand = fingerTutor.Get();
            QDFridge* at = fridge.Get();
            if (hand && at) hand->Point(at->Rect().Position());
        });
    if (QDInstructions* banner = instructions.Get())
        banner->Show(std::string(Constants::InsRefrigerateDoughId));
}

void QDPageChill::CloseFridge() {
    // The latch is set before the door starts, so more taps while the door or the clock is moving
    // cannot start a second chain and call NextPage twice.
    if (_hasClosed) return;
    _hasClosed = true;
    Yamble::Food::PlaySfx(Sfx.Get(), std::string(Constants::SfxTap));
    if (QDFingerTutor* hand = fingerTutor.Get()) hand->Hide();
    QDFridge* f = fridge.Get();
    if (!f) return;
    f->CloseDoor([this] {
        if (QDFridge* door = fridge.Get())
            door->AnimateClock([this] {
                if (Yamble::Food::YFGameController* gc = GameController.Get()) gc->NextPage();
            });
    });
}

void QDPageChill::CheckScene(const QDPageChill& page, Engine::SceneCheck& check) {
    if (!page.fridge) check.Problem("no fridge: the page could never end");
}

}  // namespace Quendle::Food

/*
 * Waits for the dough's OnDone and then ends the page in two steps: Landed gives the reward and
 * starts the timer, and UpdateGameElement runs the timer down and asks for the next page. The hint
 * hand started in OnShow has no part in this.
 */
#include "quendle/food/QDPageDoughToPan.h"

#include "engine/scene/SceneCheck.h"
#include "quendle/food/Constants.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

namespace {
constexpr float kHintDuration = 1;
}

void QDPageDoughToPan::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    if (QDDoughPan* d = dough.Get()) d->OnDone.Add(*this, [this] { Landed(); });
}

void QDPageDoughToPan::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    // UpdateTimer returning true is taken as still running. The timer is dropped before NextPage,
    // so later frames do not ask for another page.
    if (!_timer || _timer->UpdateTimer(dt)) return;
    _timer.reset();
    if (Yamble::Food::YFGameController* gc = GameController.Get()) gc->NextPage();
}

void QDPageDoughToPan::OnShow() {
    YFGamePageBase::OnShow();
    if (QDInstructions* banner = instructions.Get())
        banner->Show(std::string(Constants::InsPutDoughPanId));
    QDFingerTutor* hand = fingerTutor.Get();
    const QDDoughPan* d = dough.Get();
    if (!hand || !d) return;
    hand->Move(d->Rect().Position(), d->TargetPosition(), kHintDuration, [this] {
        if (QDFingerTutor* h = fingerTutor.Get()) h->Hide();
    });
}

void QDPageDoughToPan::Landed() {
    const Yamble::Food::YFGameController* gc = GameController.Get();
    if (const QDDoughPan* d = dough.Get(); d && gc)
        Yamble::Food::PlayParticle(gc->ParticlePool.Get(), particleDoneId, d->Rect().Position());
    Yamble::Food::PlaySfx(Sfx.Get(), sfxDoneId);
    // Replaces a timer that is already running, so a repeated OnDone would start the delay afresh.
    _timer.emplace(delayNextPage);
}

void QDPageDoughToPan::CheckScene(const QDPageDoughToPan& page, Engine::SceneCheck& check) {
    if (!page.dough) check.Problem("no dough: the page could never end");
}

}  // namespace Quendle::Food

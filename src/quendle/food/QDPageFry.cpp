#include "quendle/food/QDPageFry.h"

#include <algorithm>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/Constants.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

namespace {

constexpr float kHintDuration = 1;  // seconds

std::string Count(std::size_t n, const char* what) {
    return std::to_string(n) + " " + what;
}

}  // namespace

void QDPageFry::InitGameElement(Yamble::Food::YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    ReportGaps();
    _friedDonuts.reserve(donuts.size());
    for (std::size_t i = 0; i < donuts.size(); ++i) {
        QDFryDonut* d = donuts[i].Get();
        if (!d) continue;
        d->Disabled = true;  // raw donuts wait for the hot oil
        d->OnDragEnd.Add(*this, [this, i](const Engine::PointerEventData&) { Released(i); });
    }
    if (QDFryingPan* pan = fryPan.Get()) {
        pan->IsOn.Subscribe(*this, [this](bool) {
            if (QDFingerTutor* hand = fingerTutor.Get()) hand->Hide();
        });
        pan->IsHeated.Subscribe(*this, [this](bool) { Heated(); });
    }
    if (Yamble::Food::YFGameProgressBar* bar = progressBar.Get()) {
        bar->InitProgressBar(gc, 0);
        bar->Object().SetActive(false);
    }
}

// Play goes on with what there is; what would keep the page from its end is said here.
void QDPageFry::ReportGaps() const {
    auto error = [this](const std::string& what) {
        Engine::CurrentRun().log.Error(DebugName() + ": " + what);
    };
    if (!fryPan) error("no fryPan: the page can never end");
    if (DonutCount() == 0) error("no donuts to fry: the page can never end");
    for (std::size_t i = 0; i < donuts.size(); ++i) {
        const std::string donut = "donuts[" + std::to_string(i) + "]";
        if (!donuts[i]) {
            error(donut + " is missing: left out");
            continue;
        }
        if (i >= frySlots.size() || !frySlots[i])
            error(donut + " has no place in the oil: it fries where it is let go");
        if (i >= traySlots.size() || !traySlots[i])
            error(donut + " has no place on the tray: it stays where it is let go");
    }
}

void QDPageFry::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    if (Yamble::Food::YFGameProgressBar* bar = progressBar.Get()) bar->UpdateProgressBar(dt);
}

void QDPageFry::OnShow() {
    YFGamePageBase::OnShow();
    const QDFryingPan* pan = fryPan.Get();
    if (QDFingerTutor* hand = fingerTutor.Get(); hand && pan) {
        const Engine::Image* lamp = pan->imgIndicatorOn.Get();
        hand->Point(lamp ? lamp->Rect().Position() : pan->Rect().Position());
    }
    if (QDInstructions* banner = instructions.Get())
        banner->Show(std::string(Constants::InsFryDoughId));
}

// The oil is hot: the donuts may go in, and the hand shows the way from the first one.
void QDPageFry::Heated() {
    if (QDInstructions* banner = instructions.Get())
        banner->Show(std::string(Constants::InsFryDonutId));
    const QDFryDonut* first = nullptr;
    for (const Engine::Ref<QDFryDonut>& ref : donuts)
        if (QDFryDonut* d = ref.Get()) {
            d->ReadyToFry();
            if (!first) first = d;
        }
    QDFingerTutor* hand = fingerTutor.Get();
    const QDFryingPan* pan = fryPan.Get();
    if (!hand || !pan) return;
    if (!first) {
        hand->Hide();
        return;
    }
    const Engine::Image* oil = pan->imgOil.Get();
    hand->Move(first->Rect().Position(), oil ? oil->Rect().Position() : pan->Rect().Position(),
               kHintDuration, [this] {
                   if (QDFingerTutor* h = fingerTutor.Get()) h->Hide();
               });
}

// A raw donut goes into the oil and stays there until every donut has fried; a fried one
// goes onto the tray. While it slides it does not follow the finger.
void QDPageFry::Released(std::size_t i) {
    QDFryDonut* d = donuts[i].Get();
    if (!d) return;
    d->Disabled = true;
    if (!d->IsFried.Value) {
        d->MoveToFry(SlotPos(frySlots, i, *d), [this] { DonutFried(); });
        return;
    }
    d->MoveToTray(SlotPos(traySlots, i, *d), [this, i] {
        QDFryDonut* at = donuts[i].Get();
        if (!at) return;
        at->Disabled = false;
        OnFried(*at);
    });
}

void QDPageFry::DonutFried() {
    ++_friedCounter;
    Yamble::Food::YFGameProgressBar* bar = progressBar.Get();
    if (!bar) {
        ShareFilled();  // without a bar nothing is to wait for
        return;
    }
    bar->Object().SetActive(true);
    bar->Add(FryProgress(), [this] { ShareFilled(); });
}

// Only the share that fills once the last donut has fried lets the donuts out of the oil.
void QDPageFry::ShareFilled() {
    if (_friedCounter != DonutCount()) return;
    if (QDInstructions* banner = instructions.Get())
        banner->Show(std::string(Constants::InsRemoveDonutsId));
    for (const Engine::Ref<QDFryDonut>& ref : donuts)
        if (QDFryDonut* d = ref.Get()) d->Disabled = false;
    const QDFryingPan* pan = fryPan.Get();
    if (Yamble::Audio::YSfxManager* sfx = Sfx.Get(); sfx && pan && !pan->sfxOnId.empty())
        sfx->StopAudioByName(pan->sfxOnId);
}

// A donut that comes back to the tray counts once; the page moves on once, when the last
// one arrives, and from then on the donuts stay where they are.
void QDPageFry::OnFried(QDFryDonut& d) {
    const bool counted =
        std::any_of(_friedDonuts.begin(), _friedDonuts.end(),
                    [&](const Engine::Ref<QDFryDonut>& f) { return f.Get() == &d; });
    if (counted) return;
    _friedDonuts.emplace_back(&d);
    if (!IsDone()) return;
    for (const Engine::Ref<QDFryDonut>& ref : donuts)
        if (QDFryDonut* donut = ref.Get()) donut->Disabled = true;
    if (Yamble::Food::YFGameController* gc = GameController.Get()) gc->NextPage();
}

float QDPageFry::FryProgress() const {
    const int n = DonutCount();
    return n > 0 ? 1.0f / float(n) : 0.0f;
}

int QDPageFry::DonutCount() const {
    return int(std::count_if(donuts.begin(), donuts.end(),
                             [](const Engine::Ref<QDFryDonut>& d) { return bool(d); }));
}

Engine::Vec2 QDPageFry::SlotPos(const std::vector<Engine::Ref<Engine::SceneObject>>& slots,
                                std::size_t i, const QDFryDonut& d) {
    const Engine::SceneObject* slot = i < slots.size() ? slots[i].Get() : nullptr;
    return slot ? slot->rect.Position() : d.Rect().Position();
}

void QDPageFry::CheckScene(const QDPageFry& page, Engine::SceneCheck& check) {
    const std::size_t n = page.donuts.size();
    if (!page.fryPan)
        check.Within(".fryPan", [&] { check.Problem("no fryer: the page could never end"); });
    if (n == 0)
        check.Within(".donuts",
                     [&] { check.Problem("no donuts to fry: the page would never end"); });
    if (page.frySlots.size() != n)
        check.Within(".frySlots", [&] {
            check.Problem(Count(page.frySlots.size(), "places in the oil for ") +
                          Count(n, "donuts"));
        });
    if (page.traySlots.size() != n)
        check.Within(".traySlots", [&] {
            check.Problem(Count(page.traySlots.size(), "places on the tray for ") +
                          Count(n, "donuts"));
        });
}

}  // namespace Quendle::Food

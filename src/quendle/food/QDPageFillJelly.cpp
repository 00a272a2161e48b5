/*
 * Leads the player through the jelly stages, each started by an event of the one before: the
 * confirm question, the jelly panel, the fly-in of jar and injector, the pull of the plunger, and
 * the inject sub-page. Declining the question skips them all. Init, run when the game starts,
 * moves the flying pieces away and connects these events. UpdateGameElement passes the frame time
 * to the panel, the sub-page and the fly-in.
 */
#include "quendle/food/QDPageFillJelly.h"

#include <utility>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/Constants.h"
#include "quendle/food/JellyModels.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Quendle::Food {

using Yamble::Food::YFGameController;

namespace {
constexpr Engine::Vec2 kArcLift{50, 100};  // the fly-in's control offset
constexpr float kHintDuration = 1;         // seconds
}  // namespace

void QDPageFillJelly::InitGameElement(YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    // Without an engine _ads stays empty, and Declined then moves on without an ad.
    if (Yamble::Core::NoxEngine* engine = gc.GameEngine())
        _ads.Reset(engine->GetSystem<Yamble::Ads::YAdSystem>());
    // Init needs the jar's rect, which is null until the jar's own set-up has run, so it waits for
    // the game to start.
    gc.OnStartGame.Add(*this, [this] { Init(); });
    // The background takes each shown page's id as its picture after the page's OnShow, so
    // a picture set there would be replaced at once: the page sets its own once its showing
    // is announced. The background comes before the pages (it is drawn behind them), so it
    // hears the announcement first.
    // Its own pictures are announced a page ahead, as the background announces the pages'.
    gc.OnChangePage.Add(*this, [this](const std::string&) {
        // If this page has index 3, the change to page 2 announces the suck picture, and the
        // change to page 3 shows it and announces the inject picture.
        const YFGameController* c = GameController.Get();
        QDBackground* bg = bgHandler.Get();
        if (!bg || !c) return;
        if (c->Page(c->CurPageIndex() + 1) == this) bg->Announce(bgPageSuck);
        if (c->CurPage() != this) return;
        bg->SetById(bgPageSuck);
        bg->Announce(bgPageInject);
    });
}

// Meant to run once. A second run would record the shifted positions as resting places, shift the
// pieces again and subscribe the handlers twice.
void QDPageFillJelly::Init() {
    if (Engine::RectTransform* rt = JarRect()) {
        // The resting place is saved before the shift, as FlyStep needs it for the landing. The
        // injector below is shifted the opposite way: a jarFromPos of (-600, 0) puts the jar 600
        // to the left and the injector 600 to the right.
        _initJarPos = rt->anchoredPosition;
        rt->anchoredPosition += jarFromPos;
    }
    if (QDJellyInjector* inj = injector.Get()) {
        _initInjectorPos = inj->Rect().anchoredPosition;
        inj->Rect().anchoredPosition -= jarFromPos;
    }
    if (QDSubPageInjectJelly* sub = pageInject.Get()) sub->InitSubPage(*this);
    if (QDSelectJelly* panel = selectJelly.Get()) {
        panel->InitSelectJelly();
        panel->OnSelectJelly.Add(*this, [this](const std::string& id) { JellyChosen(id); });
    }
    if (QDJellyInjector* inj = injector.Get()) {
        // Pulling the plunger is what takes down the hand that HintPlunger put up.
        inj->OnSuckStart.Add(*this, [this] {
            if (QDFingerTutor* hand = fingerTutor.Get()) hand->Hide();
        });
        inj->OnSuckDone.Add(*this, [this] { SuckDone(); });
    }
    if (QDSubPageInjectJelly* sub = pageInject.Get()) sub->Object().SetActive(false);
    if (QDConfirmScreen* question = confirmScreen.Get()) {
        question->OnYes.Add(*this, [this] { Accepted(); });
        question->OnNo.Add(*this, [this] { Declined(); });
    }
    ReportMissingPieces();
}

// Without these the page would wait for ever at one of its stages.
void QDPageFillJelly::ReportMissingPieces() const {
    // Lists the pieces whose events a stage waits for. The jar is left out because the page runs
    // on without it, and pageInject because SuckDone handles its absence by moving on.
    const std::pair<const char*, bool> pieces[] = {{"confirmScreen", bool(confirmScreen)},
                                                   {"selectJelly", bool(selectJelly)},
                                                   {"injector", bool(injector)}};
    for (const auto& [name, set] : pieces)
        if (!set)
            Engine::CurrentRun().log.Error(DebugName() + ": no " + name +
                                           ": the page can never end");
}

void QDPageFillJelly::OnShow() {
    YFGamePageBase::OnShow();
    ShowInstruction(Constants::InsFillJellyId);
}

void QDPageFillJelly::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    if (QDSelectJelly* panel = selectJelly.Get()) panel->UpdateSelectJelly(dt);
    if (QDSubPageInjectJelly* sub = pageInject.Get()) sub->UpdateSubPage(dt);
    _twTransition.Update(dt);
}

void QDPageFillJelly::Accepted() {
    PlaySfx(Constants::SfxTap);
    ShowInstruction(Constants::InsSelectJellyId);
    if (QDSelectJelly* panel = selectJelly.Get()) panel->Object().SetActive(true);
}

// NextPage is called right after the ad is requested, not from a callback of it, and also when
// there is no ad system.
void QDPageFillJelly::Declined() {
    PlaySfx(Constants::SfxTap);
    if (Yamble::Ads::YAdSystem* ads = _ads.Get()) ads->Show(Yamble::Ads::AdType::Interstitial, {});
    if (YFGameController* gc = GameController.Get()) gc->NextPage();
}

// The injector and the jar get their pictures before the fly-in starts, so they already show the
// chosen jelly as they come in. The hint waits for the landing because it points at where the
// plunger is at that moment.
void QDPageFillJelly::JellyChosen(const std::string& id) {
    PlaySfx(Constants::SfxTap);
    SelectedJelly = id;
    if (QDJellyInjector* inj = injector.Get()) inj->SetJelly(id);
    if (QDJellyJar* j = jar.Get()) j->SetJelly(id);
    if (QDSelectJelly* panel = selectJelly.Get()) panel->Show(false);
    AnimateIn([this] {
        PlaySfx(Constants::SfxDing);
        HintPlunger();
    });
}

// One progress value from 0 to 1 drives both pieces, so the jar and the injector land together.
void QDPageFillJelly::AnimateIn(std::function<void()> onDone) {
    _twTransition.Start(std::move(onDone), Yamble::Tween::Timing(animInDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) { FlyStep(t); });
}

// Both arcs land on the resting places; the injector's is the jar's seen through the origin.
void QDPageFillJelly::FlyStep(float t) {
    using Yamble::Tween::YBezierCurve;
    if (Engine::RectTransform* rt = JarRect()) {
        // From (-600, 0) to a rest at (0, 0) the control point is (-60, 0) + (50, 100) = (-10,
        // 100), which puts the jar at (-155, 50) halfway through.
        const Engine::Vec2 c1 = jarFromPos + (_initJarPos - jarFromPos) * 0.9f + kArcLift;
        rt->anchoredPosition = YBezierCurve::Quadratic(jarFromPos, c1, _initJarPos, t);
    }
    if (QDJellyInjector* inj = injector.Get()) {
        // Built like the jar's control point and negated below. With the same start and a rest at
        // (0, 0), the injector leaves from (600, 0) with the control (10, -100), so it swings
        // below while the jar swings above.
        const Engine::Vec2 c2 = jarFromPos + (_initInjectorPos - jarFromPos) * 0.9f + kArcLift;
        inj->Rect().anchoredPosition =
            YBezierCurve::Quadratic(-jarFromPos, -c2, _initInjectorPos, t);
    }
}

// Not once the plunger has been pulled on the way in: nothing would hide the hand again.
void QDPageFillJelly::HintPlunger() {
    QDFingerTutor* hand = fingerTutor.Get();
    const QDJellyInjector* inj = injector.Get();
    if (!hand || !inj || inj->HasSucked()) return;
    const Engine::Image* puller = inj->imgPuller.Get();
    hand->Point(puller ? puller->Rect().Position() : inj->Rect().Position());
}

void QDPageFillJelly::SuckDone() {
    PlaySfx(Constants::SfxBonus);
    ShowInstruction(Constants::InsInjectJellyId);
    // This picture was announced when the page was opened.
    if (QDBackground* bg = bgHandler.Get()) bg->SetById(bgPageInject);
    QDSubPageInjectJelly* sub = pageInject.Get();
    if (!sub) {
        Engine::CurrentRun().log.Error(DebugName() + ": no pageInject: the page moves on");
        if (YFGameController* gc = GameController.Get()) gc->NextPage();
        return;
    }
    // The suck stage is switched off in the callback and not before, so it stays up until the
    // sub-page reports back. The hint for the holes starts at the same point.
    sub->Show([this] {
        if (Engine::SceneObject* group = suckJellyGroup.Get()) group->SetActive(false);
        HintFirstHole();
    });
}

// A missing hand, injector or first hole costs the hint alone; the sub-page has been shown by
// then.
void QDPageFillJelly::HintFirstHole() {
    QDFingerTutor* hand = fingerTutor.Get();
    const QDJellyInjector* inj = injector.Get();
    const QDSubPageInjectJelly* sub = pageInject.Get();
    const Engine::Image* hole = sub ? sub->Hole(0) : nullptr;
    if (!hand || !inj || !hole) return;
    hand->Move(inj->Rect().Position(), hole->Rect().Position(), kHintDuration, [this] {
        if (QDFingerTutor* h = fingerTutor.Get()) h->Hide();
    });
}

void QDPageFillJelly::ShowInstruction(std::string_view id) {
    if (QDInstructions* banner = instructions.Get()) banner->Show(std::string(id));
}

void QDPageFillJelly::PlaySfx(std::string_view id) {
    // The qualified name is needed: a plain PlaySfx would find this member and not the free
    // function.
    Yamble::Food::PlaySfx(Sfx.Get(), std::string(id));
}

// Null both for a missing jar and for one whose set-up has not run yet, so callers have to check.
Engine::RectTransform* QDPageFillJelly::JarRect() const {
    const QDJellyJar* j = jar.Get();
    return j ? j->UIRect() : nullptr;
}

namespace {

// Every jelly of the panel that a list has no picture for.
void CheckJellies(const QDSelectJelly& panel, const std::vector<JellyModel>& list,
                  const std::string& field, Engine::SceneCheck& check) {
    // Goes through the panel's jellies, so extra pictures in the list are not reported. FindJelly
    // is also what the jar's SetJelly uses, so for the jar the check matches what a pick will
    // find.
    for (const JellyButton& button : panel.jellyButtons)
        if (!FindJelly(list, button.id))
            check.Within(field, [&] {
                check.Problem("no picture for the panel's jelly \"" + button.id + "\"");
            });
}

}  // namespace

void QDPageFillJelly::CheckScene(const QDPageFillJelly& page, Engine::SceneCheck& check) {
    // Wider than ReportMissingPieces: it also names the references whose absence costs a picture,
    // a hint or a text but does not stall the page.
    const std::pair<const char*, bool> refs[] = {{".bgHandler", bool(page.bgHandler)},
                                                 {".suckJellyGroup", bool(page.suckJellyGroup)},
                                                 {".selectJelly", bool(page.selectJelly)},
                                                 {".injector", bool(page.injector)},
                                                 {".jar", bool(page.jar)},
                                                 {".pageInject", bool(page.pageInject)},
                                                 {".fingerTutor", bool(page.fingerTutor)},
                                                 {".instructions", bool(page.instructions)},
                                                 {".confirmScreen", bool(page.confirmScreen)}};
    for (const auto& [field, set] : refs)
        if (!set) check.Within(field, [&] { check.Problem("not set"); });
    const QDSelectJelly* panel = page.selectJelly.Get();
    // The lists are compared with the panel's buttons; a missing panel has been reported above.
    if (!panel) return;
    if (const QDJellyInjector* inj = page.injector.Get())
        CheckJellies(*panel, inj->jellies, ".injector.jellies", check);
    if (const QDJellyJar* j = page.jar.Get())
        CheckJellies(*panel, j->jellies, ".jar.jellies", check);
    if (const QDSubPageInjectJelly* sub = page.pageInject.Get())
        CheckJellies(*panel, sub->drops, ".pageInject.drops", check);
}

}  // namespace Quendle::Food

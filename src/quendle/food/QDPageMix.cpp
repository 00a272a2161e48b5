/*
 * Wires the mixing page's pieces together in InitGameElement; after that the events of those
 * pieces drive it. An ingredient id coming from the steps selects a banner line, and the end of
 * the steps either opens the flavouring or raises the controller's OnIngredDone directly. The page
 * listens to that same event to put up the mixing instruction, and the mixer target's OnDone then
 * asks for the next page. The skip button leaves by page index instead, whatever stage the mixing
 * has reached.
 */
#include "quendle/food/QDPageMix.h"

#include <cctype>
#include <utility>

#include "quendle/food/Constants.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

using Yamble::Food::YFGameController;

void QDPageMix::InitGameElement(YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    // Without an engine the ad ref stays empty, and SkipToDecorate then changes the page with no
    // ad.
    if (Yamble::Core::NoxEngine* engine = gc.GameEngine())
        _ads.Reset(engine->GetSystem<Yamble::Ads::YAdSystem>());
    FillInstructionHandlers();
    if (Yamble::Food::YFGameIngredSteps* s = steps.Get()) {
        s->OnShowIngred.Add(*this, [this](const std::string& id) { ShowIngred(id); });
        s->OnDone.Add(*this, [this] { IngredsIn(); });
    }
    if (Yamble::Food::YFGameMixerTarget* m = mixTarget.Get())
        m->OnDone.Add(*this, [this] {
            if (YFGameController* c = GameController.Get()) c->NextPage();
        });
    if (QDIngredFlavor* f = flavor.Get()) f->OnDone.Add(*this, [this] { RaiseIngredDone(); });
    // Listening on the controller rather than on the flavouring lets both routes through
    // RaiseIngredDone, with and without a flavouring step, end in the mixing instruction.
    gc.OnIngredDone.Add(*this, [this] { ShowInstruction(Constants::InsMixIngredsId); });
    if (QDBtnBase* btn = btnSkip.Get())
        btn->OnEndInside.Add(*this, [this](const Engine::PointerEventData&) {
            const YFGameController* c = GameController.Get();
            if (c && c->CurPage() == this) SkipToDecorate();  // not again while fading out
        });
}

void QDPageMix::FillInstructionHandlers() {
    const std::pair<std::string_view, std::string_view> table[] = {
        {"sugar", Constants::InsAddSugarId},
        {"salt", Constants::InsAddSaltId},
        {"flour", Constants::InsAddFlourId},
        {"yeast", Constants::InsAddYeastId},
        {"water", Constants::InsAddWaterId}};
    // The init capture gives each handler its own copy of the view, as the table is gone by the
    // time a handler runs.
    for (const auto& [ingred, instruction] : table)
        _instructionHandlers[std::string(ingred)] = [this, instruction = instruction] {
            ShowInstruction(instruction);
        };
}

void QDPageMix::OnShow() {
    YFGamePageBase::OnShow();
    QDFingerTutor* tutor = fingerTutor.Get();
    if (!tutor || !steps || !container) return;
    tutor->Move(steps->Rect().Position(), container->Rect().Position(), 1, [this] {
        if (QDFingerTutor* t = fingerTutor.Get()) t->Hide();
    });
}

void QDPageMix::SkipToDecorate() {
    if (Yamble::Ads::YAdSystem* ads = _ads.Get()) ads->Show(Yamble::Ads::AdType::Interstitial, {});
    if (YFGameController* c = GameController.Get()) c->ToPage(skipToPageIdx);
}

void QDPageMix::ShowIngred(const std::string& id) {
    // The id must match a key whole, digits included: sugar finds its handler, while sugar2 falls
    // through to the built text and the ding.
    if (const auto handler = _instructionHandlers.find(id); handler != _instructionHandlers.end()) {
        handler->second();
        return;
    }
    if (QDInstructions* banner = instructions.Get()) banner->ShowText(BuildAddText(id));
    Yamble::Food::PlaySfx(Sfx.Get(), std::string(Constants::SfxDing));
}

std::string QDPageMix::BuildAddText(const std::string& ingredId) {
    using Yamble::Core::StringExt;
    std::string text = "Add " + StringExt::Capitalize(StringExt::RemoveDigit(ingredId), '_', " ");
    // The cast keeps a char with a negative value from reaching toupper, where it would be
    // undefined behaviour.
    for (char& ch : text) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

namespace {

// The pages of the game whose root holds this page; 0 when no game does.
int PagesOfGame(const QDPageMix& page, Engine::SceneCheck& check) {
    // Climbs from the page's own object through its parents until it meets a controller's root, so
    // a page sitting on the root itself counts too. Pages marked isIgnored are left out of the
    // total, and a controller without a root is passed over.
    for (const YFGameController* gc : check.FindAll<YFGameController>()) {
        const Engine::SceneObject* root = gc->rootObject.Get();
        for (const Engine::SceneObject* o = &page.Object(); root && o; o = o->Parent()) {
            if (o != root) continue;
            int pages = 0;
            for (const auto* p : root->GetComponentsInChildren<Yamble::Food::YFGamePageBase>(true))
                pages += p->isIgnored ? 0 : 1;
            return pages;
        }
    }
    return 0;
}

}  // namespace

void QDPageMix::CheckScene(const QDPageMix& page, Engine::SceneCheck& check) {
    const std::pair<std::string_view, bool> refs[] = {
        {".instructions", bool(page.instructions)}, {".steps", bool(page.steps)},
        {".container", bool(page.container)},       {".fingerTutor", bool(page.fingerTutor)},
        {".mixTarget", bool(page.mixTarget)},       {".flavor", bool(page.flavor)}};
    for (const auto& [field, set] : refs)
        if (!set) check.Within(field, [&] { check.Problem("not set"); });
    const int pages = PagesOfGame(page, check);
    // A count of 0 means no game was found, so there is no range to test against. With 6 pages the
    // valid indices are 0 to 5.
    if (pages > 0 && (page.skipToPageIdx < 0 || page.skipToPageIdx >= pages))
        check.Within(".skipToPageIdx", [&] {
            check.Problem("no page at " + std::to_string(page.skipToPageIdx) + ": the game has " +
                          std::to_string(pages) + " pages");
        });
}

void QDPageMix::IngredsIn() {
    QDIngredFlavor* f = flavor.Get();
    // An inactive flavouring is treated like a missing one: the ingredients count as done at once.
    if (!f || !f->IsActive()) {
        RaiseIngredDone();
        return;
    }
    ShowInstruction(Constants::InsAddFlavorId);
    f->Show();
}

void QDPageMix::RaiseIngredDone() {
    if (YFGameController* c = GameController.Get()) c->OnIngredDone.Invoke();
}

void QDPageMix::ShowInstruction(std::string_view id) {
    if (QDInstructions* banner = instructions.Get()) banner->Show(std::string(id));
}

}  // namespace Quendle::Food

/*
 * Runs one page of the food game from events raised by its steps, mixer and container. Finished
 * steps go out through the controller's event, which comes back to this page to start the mixing
 * stage. The end of the mixer or the container starts a countdown, and the per-frame update asks
 * the controller for the next page when it runs out.
 */
#include "app/showcase/YFGameFlowPage.h"

#include <algorithm>
#include <cctype>

#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace App::Showcase {

using Yamble::Food::PlayParticle;
using Yamble::Food::PlaySfx;
using Yamble::Food::YFGameController;
using Yamble::Food::YFGameIngredContainer;
using Yamble::Food::YFGameIngredSteps;
using Yamble::Food::YFGameMixerTarget;

void YFGameFlowPage::InitGameElement(YFGameController& gc) {
    YFGamePageBase::InitGameElement(gc);
    if (YFGameIngredSteps* s = steps.Get()) {
        s->OnShowIngred.Add(*this, [this](const std::string& id) { ShowIngred(id); });
        s->OnDone.Add(*this, [this] {
            if (YFGameController* c = GameController.Get()) c->OnIngredDone.Invoke();
        });
        // Listening on the controller rather than on the steps means the mixing prompt also
        // answers when something else raises the event.
        gc.OnIngredDone.Add(*this, [this] { BeginMixing(); });
    }
    if (YFGameMixerTarget* m = mixTarget.Get()) m->OnDone.Add(*this, [this] { Finish(); });
    if (YFGameIngredContainer* c = container.Get()) c->OnDone.Add(*this, [this] { Finish(); });
}

void YFGameFlowPage::UpdateGameElement(float dt) {
    YFGamePageBase::UpdateGameElement(dt);
    if (!_nextIn) return;
    *_nextIn -= dt;
    if (*_nextIn > 0) return;
    // Cleared before the page change, so the request goes out once and IsFinishing is false by the
    // time NextPage runs. With nextDelay 1 and frames of 0.25, the fourth update brings the count
    // to 0 and asks.
    _nextIn.reset();
    if (YFGameController* c = GameController.Get()) c->NextPage();
}

void YFGameFlowPage::OnShow() {
    YFGamePageBase::OnShow();
    if (!showText.empty()) SetBanner(showText);
    PlaySfx(Sfx.Get(), sfxShowId);
    if (const Engine::SceneObject* at = rectParticleShow.Get())
        if (const YFGameController* c = GameController.Get())
            PlayParticle(c->ParticlePool.Get(), particleShowId, at->rect.Position());
}

void YFGameFlowPage::ShowIngred(const std::string& ingredId) {
    std::string text = "ADD " + ingredId;
    // The id "milk" shows as "ADD MILK". The unsigned char parameter matters because std::toupper
    // is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return char(std::toupper(ch)); });
    SetBanner(text);
}

void YFGameFlowPage::BeginMixing() {
    if (!mixText.empty()) SetBanner(mixText);
    PlaySfx(Sfx.Get(), sfxMixId);
}

void YFGameFlowPage::Finish() {
    // The mixer and the container can both report done; without this check the second report would
    // restart the countdown or ask for another page.
    if (_finished) return;
    _finished = true;
    _nextIn = nextDelay;
}

void YFGameFlowPage::SetBanner(const std::string& text) {
    if (Engine::Text* t = banner.Get()) t->text = text;
}

}  // namespace App::Showcase

#pragma once
// Showcase piece of the food test scene: a page that runs its own stage and moves on by
// itself. It raises the controller's OnIngredDone once its ingredient steps are done, names
// each offered ingredient on its banner, and asks for the next page a little after its
// mixing bowl or its container is done. On show it plays its prompt and its celebration.
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameIngredContainer.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameMixerTarget.h"
#include "yamble/food/YFGamePageBase.h"

namespace App::Showcase {

class YFGameFlowPage : public Yamble::Food::YFGamePageBase {
  public:
    Engine::Ref<Yamble::Food::YFGameIngredSteps> steps;
    Engine::Ref<Yamble::Food::YFGameMixerTarget> mixTarget;
    Engine::Ref<Yamble::Food::YFGameIngredContainer> container;
    float nextDelay = 1;  // seconds between the stage's end and the next page
    Engine::Ref<Engine::Text> banner;
    std::string showText;  // the banner on show
    std::string mixText;   // the banner once every ingredient is in
    std::string sfxShowId;
    std::string sfxMixId;
    std::string particleShowId;
    Engine::Ref<Engine::SceneObject> rectParticleShow;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;

    bool IsFinishing() const { return _nextIn.has_value(); }

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("steps", &YFGameFlowPage::steps);
        f.Field("mixTarget", &YFGameFlowPage::mixTarget);
        f.Field("container", &YFGameFlowPage::container);
        f.Field("nextDelay", &YFGameFlowPage::nextDelay);
        f.Field("banner", &YFGameFlowPage::banner);
        f.Field("showText", &YFGameFlowPage::showText);
        f.Field("mixText", &YFGameFlowPage::mixText);
        f.Field("sfxShowId", &YFGameFlowPage::sfxShowId, Yamble::Audio::SoundId);
        f.Field("sfxMixId", &YFGameFlowPage::sfxMixId, Yamble::Audio::SoundId);
        f.Field("particleShowId", &YFGameFlowPage::particleShowId);
        f.Field("rectParticleShow", &YFGameFlowPage::rectParticleShow);
    }

  private:
    void ShowIngred(const std::string& ingredId);
    void BeginMixing();
    void Finish();
    void SetBanner(const std::string& text);

    std::optional<float> _nextIn;  // counting down to the next page
    bool _finished = false;        // one stage end asks for one page change
};

}  // namespace App::Showcase

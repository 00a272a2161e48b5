#pragma once
// The first page of the donut: the flavour's ingredients go into the bowl one by one, each
// named on the banner, then the flavouring (for flavours that have one), then the player
// stirs until the batter is smooth and the game moves on. A skip control for parents jumps
// straight to decorating, past one interstitial ad.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/QDBtnBase.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDIngredFlavor.h"
#include "quendle/food/QDInstructions.h"
#include "yamble/ads/YAdSystem.h"
#include "yamble/food/YFGameIngredContainer.h"
#include "yamble/food/YFGameIngredSteps.h"
#include "yamble/food/YFGameMixerTarget.h"
#include "yamble/food/YFGamePageBase.h"

namespace Quendle::Food {

class QDPageMix : public Yamble::Food::YFGamePageBase {
  public:
    Engine::Ref<QDInstructions> instructions;
    Engine::Ref<Yamble::Food::YFGameIngredSteps> steps;
    Engine::Ref<Yamble::Food::YFGameIngredContainer> container;
    Engine::Ref<QDFingerTutor> fingerTutor;
    Engine::Ref<Yamble::Food::YFGameMixerTarget> mixTarget;
    Engine::Ref<QDIngredFlavor> flavor;
    // The page SkipToDecorate shows: the decorating page's index in the scene.
    int skipToPageIdx = 5;
    // The parents' skip control: a tap that ends inside it, while this page is on, skips.
    Engine::Ref<QDBtnBase> btnSkip;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void OnShow() override;
    int JumpTarget() const override { return btnSkip ? skipToPageIdx : -1; }
    // Asks for one interstitial (never waited for) and goes to page skipToPageIdx.
    void SkipToDecorate();

    // The banner text of an ingredient without an instruction: baking_soda2 gives
    // "ADD BAKING SODA".
    static std::string BuildAddText(const std::string& ingredId);

    // The checker's view: every piece the page drives is set, and the skip lands on a page.
    static void CheckScene(const QDPageMix& page, Engine::SceneCheck& check);

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("instructions", &QDPageMix::instructions);
        f.Field("steps", &QDPageMix::steps);
        f.Field("container", &QDPageMix::container);
        f.Field("fingerTutor", &QDPageMix::fingerTutor);
        f.Field("mixTarget", &QDPageMix::mixTarget);
        f.Field("flavor", &QDPageMix::flavor);
        f.Field("skipToPageIdx", &QDPageMix::skipToPageIdx);
        f.Field("btnSkip", &QDPageMix::btnSkip);
    }

  private:
    void FillInstructionHandlers();
    void ShowIngred(const std::string& id);
    void IngredsIn();
    void RaiseIngredDone();
    void ShowInstruction(std::string_view id);

    std::map<std::string, std::function<void()>> _instructionHandlers;
    Engine::Ref<Yamble::Ads::YAdSystem> _ads;
};

}  // namespace Quendle::Food

#pragma once
// The jelly page. A yes-or-no question opens it: no asks for an interstitial ad and moves on
// at once; yes opens the choice panel. The chosen jelly's jar and the injector fly in, a tap
// on the plunger draws the jelly up, and the inject stage fills the donut's holes one release
// at a time; the game moves on once every hole is filled.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "quendle/alert/QDConfirmScreen.h"
#include "quendle/food/QDBackground.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDJellyInjector.h"
#include "quendle/food/QDJellyJar.h"
#include "quendle/food/QDSelectJelly.h"
#include "quendle/food/QDSubPageInjectJelly.h"
#include "yamble/ads/YAdSystem.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDPageFillJelly : public Yamble::Food::YFGamePageBase {
  public:
    std::string SelectedJelly;  // the chosen kind, as its button names it

    Engine::Ref<QDBackground> bgHandler;
    std::string bgPageSuck = "jelly1";
    std::string bgPageInject = "jelly2";
    Engine::Ref<Engine::SceneObject> suckJellyGroup;  // hidden once injecting starts
    Engine::Ref<QDSelectJelly> selectJelly;
    Engine::Ref<QDJellyInjector> injector;
    Engine::Ref<QDJellyJar> jar;
    Engine::Ref<QDSubPageInjectJelly> pageInject;
    float animInDuration = 1;
    // The jar flies in from here, the injector from its mirror point.
    Engine::Vec2 jarFromPos{600, 0};
    Engine::Ref<QDFingerTutor> fingerTutor;
    Engine::Ref<QDInstructions> instructions;
    Engine::Ref<QDConfirmScreen> confirmScreen;  // the question, shown when the page opens

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;
    // Once every piece is set up: jar and injector wait out of sight.
    void Init();
    void AnimateIn(std::function<void()> onDone);

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("bgHandler", &QDPageFillJelly::bgHandler);
        f.Field("bgPageSuck", &QDPageFillJelly::bgPageSuck);
        f.Field("bgPageInject", &QDPageFillJelly::bgPageInject);
        f.Field("suckJellyGroup", &QDPageFillJelly::suckJellyGroup);
        f.Field("selectJelly", &QDPageFillJelly::selectJelly);
        f.Field("injector", &QDPageFillJelly::injector);
        f.Field("jar", &QDPageFillJelly::jar);
        f.Field("pageInject", &QDPageFillJelly::pageInject);
        f.Field("animInDuration", &QDPageFillJelly::animInDuration);
        f.Field("jarFromPos", &QDPageFillJelly::jarFromPos);
        f.Field("fingerTutor", &QDPageFillJelly::fingerTutor);
        f.Field("instructions", &QDPageFillJelly::instructions);
        f.Field("confirmScreen", &QDPageFillJelly::confirmScreen);
    }
    // Every piece the page drives is set, and every jelly of the panel has its pictures.
    static void CheckScene(const QDPageFillJelly& page, Engine::SceneCheck& check);

  private:
    void ReportMissingPieces() const;
    void Accepted();
    void Declined();
    void JellyChosen(const std::string& id);
    void FlyStep(float t);
    void HintPlunger();
    void SuckDone();
    void HintFirstHole();
    void ShowInstruction(std::string_view id);
    void PlaySfx(std::string_view id);
    Engine::RectTransform* JarRect() const;

    Engine::Ref<Yamble::Ads::YAdSystem> _ads;
    Engine::Vec2 _initJarPos;
    Engine::Vec2 _initInjectorPos;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twTransition;
};

}  // namespace Quendle::Food

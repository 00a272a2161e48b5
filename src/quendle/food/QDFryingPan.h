#pragma once
// The fryer of the frying page. Its switch turns it on once: the switch pictures cross-fade,
// the oil takes its warm material and the running-fryer sound starts; then the oil heats
// while the read-out counts up in steps of ten, and the second lamp tells that it is hot.
// The bubbling-oil particle is held from then on and let go on the next page change.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/audio/SoundId.h"
#include "yamble/core/YObservable.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Engine {
class SceneCheck;
}
namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::TwoDee {
class YParticleObject;
}

namespace Quendle::Food {

class QDBtnBase;

class QDFryingPan : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Yamble::Core::YObservable<bool> IsHeated{false};  // the oil has reached full heat
    Yamble::Core::YObservable<bool> IsOn{false};      // the fryer has been switched on

    Engine::Ref<QDBtnBase> btnSwitch;  // a tap that ends on it switches the fryer on
    Engine::Ref<Engine::Text> txtDegree;
    Engine::Ref<Engine::Image> imgOff;
    Engine::Ref<Engine::Image> imgOn;
    Engine::Ref<Engine::Image> imgOil;
    Engine::Ref<Engine::Image> imgIndicatorOn;   // lit while heating; the hint hand points here
    Engine::Ref<Engine::Image> imgIndicatorSet;  // lit once the oil is hot
    std::string matOil;                          // material name, given to the oil when on
    float maxDegree = 350;                       // the read-out at full heat
    float switchDuration = 1;                    // seconds
    float boilDuration = 2;                      // seconds
    std::string particleOilId;
    std::string particleSwitchId;
    std::string sfxSwitchId;
    std::string sfxOnId;  // the running fryer
    std::string sfxHeatedId;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // Only the first call counts.
    void SwitchOn();
    void Heat();

    template <class F>
    static void Describe(F& f) {
        f.Field("btnSwitch", &QDFryingPan::btnSwitch);
        f.Field("txtDegree", &QDFryingPan::txtDegree);
        f.Field("imgOff", &QDFryingPan::imgOff);
        f.Field("imgOn", &QDFryingPan::imgOn);
        f.Field("imgOil", &QDFryingPan::imgOil);
        f.Field("imgIndicatorOn", &QDFryingPan::imgIndicatorOn);
        f.Field("imgIndicatorSet", &QDFryingPan::imgIndicatorSet);
        f.Field("matOil", &QDFryingPan::matOil);
        f.Field("maxDegree", &QDFryingPan::maxDegree);
        f.Field("switchDuration", &QDFryingPan::switchDuration);
        f.Field("boilDuration", &QDFryingPan::boilDuration);
        f.Field("particleOilId", &QDFryingPan::particleOilId);
        f.Field("particleSwitchId", &QDFryingPan::particleSwitchId);
        f.Field("sfxSwitchId", &QDFryingPan::sfxSwitchId, Yamble::Audio::SoundId);
        f.Field("sfxOnId", &QDFryingPan::sfxOnId, Yamble::Audio::SoundId);
        f.Field("sfxHeatedId", &QDFryingPan::sfxHeatedId, Yamble::Audio::SoundId);
    }
    // Without its switch the fryer could never be switched on.
    static void CheckScene(const QDFryingPan& pan, Engine::SceneCheck& check);

  private:
    void CrossFade(float t);
    void ShowDegree(float t);
    void Heated();
    void LeavePage();
    Engine::Vec2 PosOf(const Engine::Ref<Engine::Image>& img) const;

    Engine::Ref<Yamble::Food::YFGameController> _gc;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFloat;
    Yamble::TwoDee::YParticleObject* _particleObj = nullptr;  // the bubbling oil, while held
};

}  // namespace Quendle::Food

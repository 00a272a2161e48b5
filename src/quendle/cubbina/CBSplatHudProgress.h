#pragma once
// The score, best score and time texts. Each accepted tap pops the score to 110 % in the
// normal colour, or the bonus colour for a bonus kind, and settles it back in half a second.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "yamble/arcade/ArcadeEvents.h"
#include "yamble/arcade/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Cubbina {

class CBSplatHudProgress : public Engine::Component, public Yamble::ArcadeShooting::IGameElement {
  public:
    static constexpr std::string_view BonusTag = "bonus";
    static constexpr float kPopDuration = 0.5f;
    static constexpr float kPopScale = 1.1f;

    Engine::Ref<Engine::Text> txtHighScore;
    Engine::Ref<Engine::Text> txtCurScore;
    Engine::Ref<Engine::Text> txtTime;

    void InitGameElement(Yamble::ArcadeShooting::YArcShootGameController& gc) override;
    void UpdateGameElement(float dt) override { _tweener.Update(dt); }

    template <class F>
    static void Describe(F& f) {
        f.Field("txtHighScore", &CBSplatHudProgress::txtHighScore);
        f.Field("txtCurScore", &CBSplatHudProgress::txtCurScore);
        f.Field("txtTime", &CBSplatHudProgress::txtTime);
    }

  private:
    void InitGame(const Yamble::ArcadeShooting::InitGameEv& ev);
    void ShowTime(float timeLeft);
    void Pop(const Yamble::ArcadeShooting::TappedObjectEv& ev);
    void PopStep(Engine::Color pop, float t);

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _tweener;
    Engine::Color _initColor;
    Engine::Color _normalColor{0xfa / 255.0f, 0xb1 / 255.0f, 0xa0 / 255.0f, 1};  // #fab1a0
    Engine::Color _bonusColor{0xa2 / 255.0f, 0x9b / 255.0f, 0xfe / 255.0f, 1};   // #a29bfe
};

}  // namespace Quendle::Cubbina

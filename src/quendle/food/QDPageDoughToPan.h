#pragma once
// The panning page: the hint hand shows the way from the dough to the pan; once the dough
// has landed, a particle and a sound reward the player and the game moves on after a delay.
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "quendle/food/QDDoughPan.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDInstructions.h"
#include "yamble/audio/SoundId.h"
#include "yamble/chrono/Timer.h"
#include "yamble/food/YFGamePageBase.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDPageDoughToPan : public Yamble::Food::YFGamePageBase {
  public:
    Engine::Ref<QDDoughPan> dough;
    Engine::Ref<QDFingerTutor> fingerTutor;
    Engine::Ref<QDInstructions> instructions;
    std::string sfxDoneId;
    std::string particleDoneId;
    float delayNextPage = 1;  // seconds from the landing to the next page

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("dough", &QDPageDoughToPan::dough);
        f.Field("fingerTutor", &QDPageDoughToPan::fingerTutor);
        f.Field("instructions", &QDPageDoughToPan::instructions);
        f.Field("sfxDoneId", &QDPageDoughToPan::sfxDoneId, Yamble::Audio::SoundId);
        f.Field("particleDoneId", &QDPageDoughToPan::particleDoneId);
        f.Field("delayNextPage", &QDPageDoughToPan::delayNextPage);
    }
    // Without its dough the page could never end.
    static void CheckScene(const QDPageDoughToPan& page, Engine::SceneCheck& check);

  private:
    void Landed();

    std::optional<Yamble::Chrono::Timer> _timer;  // the delay before the next page
};

}  // namespace Quendle::Food

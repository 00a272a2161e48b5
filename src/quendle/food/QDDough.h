#pragma once
// The dough on the rolling board: it changes through its pictures while the rolling pin is
// moved over it (each picture needs stepDuration seconds of moving drag), squashes and
// sparkles as it is rolled, and once fully rolled and let go it reports done a second later.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/audio/SoundId.h"
#include "yamble/chrono/Timer.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::Food {
class YFGameController;
class YFGameDraggableItem;
}  // namespace Yamble::Food

namespace Quendle::Food {

class QDRollingPin;

class QDDough : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Engine::Event<> OnDone;  // a second after the rolled dough is let go

    Engine::Ref<Engine::Image> imgDough;
    std::string resourceFolder;
    int steps = 0;  // pictures "<flavour>1" .. "<flavour><steps>"
    float stepDuration = 1;
    std::string particleRollId;
    std::string particleDoneId;
    Engine::Ref<Engine::SceneObject> rectParticle;
    std::string sfxRollId;
    std::string sfxDoneId;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // The last picture shows (also with no pictures at all, so the page never waits for ever).
    bool IsDone() const { return std::size_t(_curStep) + 1 >= _spriteSteps.size(); }
    int CurStep() const { return _curStep; }

    void InitTimer();
    void Pulse(QDRollingPin& roller);
    void FadeInImg();

    template <class F>
    static void Describe(F& f) {
        f.Field("imgDough", &QDDough::imgDough);
        f.Field("resourceFolder", &QDDough::resourceFolder);
        f.Field("steps", &QDDough::steps, Engine::AtMost{64});  // pictures loaded
        f.Field("stepDuration", &QDDough::stepDuration);
        f.Field("particleRollId", &QDDough::particleRollId);
        f.Field("particleDoneId", &QDDough::particleDoneId);
        f.Field("rectParticle", &QDDough::rectParticle);
        f.Field("sfxRollId", &QDDough::sfxRollId, Yamble::Audio::SoundId);
        f.Field("sfxDoneId", &QDDough::sfxDoneId, Yamble::Audio::SoundId);
    }

  private:
    void LoadSteps(const std::string& foodId);
    void ShowStep(int idx);
    void BeginRoll(Yamble::Food::YFGameDraggableItem& d);
    void Roll(Yamble::Food::YFGameDraggableItem& d);
    void EndRoll(Yamble::Food::YFGameDraggableItem& d);

    std::vector<Engine::SpritePtr> _spriteSteps;  // a missing picture leaves an empty slot
    Engine::Ref<Yamble::Food::YFGameController> _gc;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    std::optional<Yamble::Chrono::Timer> _timer;      // moving drag towards the next picture
    std::optional<Yamble::Chrono::Timer> _timerDone;  // the delay before OnDone
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _twStep;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFade;
    int _curStep = 0;
};

}  // namespace Quendle::Food

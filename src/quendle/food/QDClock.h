#pragma once
// The clock on the fridge: its short hand sweeps on by `rotation` degrees per sweep while the
// long hand turns once, `count` + 1 sweeps in all, ticking as it starts.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::Core {
class ISceneStarter;
}

namespace Quendle::Food {

class QDClock : public Engine::Component {
  public:
    Engine::Ref<Engine::Image> imgHandShort;
    Engine::Ref<Engine::Image> imgHandLong;
    float duration = 0;  // seconds, one sweep
    float rotation = 0;  // degrees the short hand moves on per sweep
    int count = 0;
    std::string sfxTickId;
    std::string sfxDoneId;

    void InitClock(Yamble::Core::ISceneStarter& starter);
    void UpdateClock(float dt);
    // Calls onDone after the last sweep, then plays the done sound.
    void Animate(std::function<void()> onDone);
    // One sweep, and the next while sweeps are left.
    void Rotate(std::function<void()> onDone);

    bool IsAnimating() const { return _twRotation.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("imgHandShort", &QDClock::imgHandShort);
        f.Field("imgHandLong", &QDClock::imgHandLong);
        f.Field("duration", &QDClock::duration);
        f.Field("rotation", &QDClock::rotation);
        f.Field("count", &QDClock::count);
        f.Field("sfxTickId", &QDClock::sfxTickId, Yamble::Audio::SoundId);
        f.Field("sfxDoneId", &QDClock::sfxDoneId, Yamble::Audio::SoundId);
    }

  private:
    void Step(float t);

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twRotation;
    int _counter = 0;
};

}  // namespace Quendle::Food

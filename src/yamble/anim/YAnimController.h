#pragma once
// Plays one named animation at a time: the animation named X is every animatable under this
// object whose Id is X. Start triggers put an intro before a requested animation, end
// triggers chain the next one, and listeners hear every start and end.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/anim/AnimTrigger.h"
#include "yamble/anim/IAnimatable.h"

namespace Yamble::Anim {

class YAnimController : public Engine::Component {
  public:
    Engine::Event<const std::string&> OnAnimStart;
    Engine::Event<const std::string&> OnAnimEnd;

    std::vector<std::string> defaultAnimId;  // one of them plays once set up
    std::vector<AnimTrigger> startTriggers;
    std::vector<AnimTrigger> endTriggers;

    const std::string& CurPlayingAnimId() const { return _curPlayingAnimId; }

    // Sets up every animation component below (inactive ones too) and registers the
    // animatables by id; called once by the owner.
    void InitAnim();
    // An empty or unregistered id does nothing.
    void PlayAnim(std::string_view id, bool checkStartTrigger);
    void UpdateAnim(float dt);
    // Stops updating the current animation until the next PlayAnim; registrations stay.
    void StopAll();
    // Plays the intro a start trigger names for `nextAnimId`, queueing `nextAnimId` after it;
    // false when no trigger names it.
    bool TriggerStartAnim(std::string_view nextAnimId);
    // Signals the end of the current animation once, then plays what follows it.
    void TriggerEndAnim();
    void SetCurPlaying(std::string_view animId);

    template <class F>
    static void Describe(F& f) {
        f.Field("defaultAnimId", &YAnimController::defaultAnimId);
        f.Field("startTriggers", &YAnimController::startTriggers);
        f.Field("endTriggers", &YAnimController::endTriggers);
    }

  private:
    // An animatable with the lifetime of its component, so a destroyed one is skipped.
    struct Member {
        Engine::Ref<Engine::Component> owner;
        IAnimatable* animatable;
        IAnimatable* Get() const { return owner ? animatable : nullptr; }
    };
    using Members = std::vector<Member>;

    std::map<std::string, Members, std::less<>> _animators;
    const Members* _playings = nullptr;  // the current animation's members; none when stopped
    std::deque<std::string> _nextAnimIds;
    bool _playing = false;  // started, and its end not yet handled
    std::string _curPlayingAnimId;
    std::uint64_t _starts = 0;  // so an update notices that a member switched the animation
};

}  // namespace Yamble::Anim

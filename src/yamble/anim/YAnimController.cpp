/*
 * Drives one current animation through start, update and end. InitAnim groups the members by id,
 * PlayAnim may put a start trigger's pick before the request, and SetCurPlaying plays the members.
 * UpdateAnim calls TriggerEndAnim once no member is running, which plays the queued animation or
 * else an end trigger's pick. Listeners and members may start another animation from inside these
 * calls.
 */
#include "yamble/anim/YAnimController.h"

#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Anim {

namespace {

void ReportDataFault(const Engine::Component& where, const std::string& what) {
    if (Engine::Runtime::Exists()) Engine::CurrentRun().log.Error(where.DebugName() + ": " + what);
}

const AnimTrigger* FindTrigger(const std::vector<AnimTrigger>& triggers, std::string_view id) {
    for (const AnimTrigger& t : triggers)
        if (t.Names(id)) return &t;
    return nullptr;
}

}  // namespace

void YAnimController::InitAnim() {
    for (IAnimComponent* component : Object().GetComponentsInChildren<IAnimComponent>(true)) {
        component->InitAnimator(*this);
        // Components that are not animatable, such as YAnimatorActivator, are only set up; the
        // others join the list for their id.
        if (auto* animatable = dynamic_cast<IAnimatable*>(component))
            _animators[animatable->Id()].push_back(
                {dynamic_cast<Engine::Component*>(component), animatable});
    }
    // Comes after the whole loop, so listeners added by InitAnimator hear the first start and
    // every member is registered.
    if (defaultAnimId.empty()) return;
    const int pick = Core::MathExtensions::GetRandom().RangeInt(0, int(defaultAnimId.size()));
    PlayAnim(defaultAnimId[std::size_t(pick)], true);
}

void YAnimController::PlayAnim(std::string_view id, bool checkStartTrigger) {
    if (id.empty() || _animators.find(id) == _animators.end()) return;
    // Set even if the intro is already current and SetCurPlaying is skipped, so that its next end
    // is handled and takes the queued id.
    _playing = true;
    if (checkStartTrigger && TriggerStartAnim(id)) return;
    SetCurPlaying(id);
}

bool YAnimController::TriggerStartAnim(std::string_view nextAnimId) {
    const AnimTrigger* trigger = FindTrigger(startTriggers, nextAnimId);
    if (!trigger) return false;
    const std::optional<std::string> picked = trigger->PickRandom();
    if (!picked) {
        // Nothing to play first: the requested animation plays at once.
        ReportDataFault(*this,
                        "a start trigger for '" + std::string(nextAnimId) + "' names no animation");
        return false;
    }
    // A newer request replaces the one still waiting.
    _nextAnimIds.clear();
    _nextAnimIds.emplace_back(nextAnimId);
    if (*picked != _curPlayingAnimId) SetCurPlaying(*picked);
    return true;
}

void YAnimController::SetCurPlaying(std::string_view animId) {
    _curPlayingAnimId = animId;
    ++_starts;
    auto it = _animators.find(animId);
    // Map nodes stay in place, so this pointer survives the adding of other ids.
    _playings = it == _animators.end() ? nullptr : &it->second;
    if (!_playings)
        ReportDataFault(*this, "no animator has the animation id '" + _curPlayingAnimId + "'");
    if (_playings)
        for (const Member& member : *_playings)
            if (IAnimatable* animatable = member.Get()) animatable->Play();
    const std::string started = _curPlayingAnimId;  // a listener may start another one
    OnAnimStart.Invoke(started);
}

void YAnimController::UpdateAnim(float dt) {
    if (!_playings || _playings->empty()) return;
    // A count also catches a restart of the same id, which comparing ids would miss.
    const std::uint64_t starts = _starts;
    bool running = false;
    // Looked up again before each call: a member (a timer firing) may switch the animation,
    // and the walk then goes on at the next index of the new one.
    for (std::size_t i = 0; _playings && i < _playings->size(); ++i) {
        // Null once the member's component is destroyed; it then counts as finished.
        IAnimatable* animatable = (*_playings)[i].Get();
        if (animatable && animatable->Animate(dt)) running = true;
    }
    // An animation that has just started has not ended, whatever its members said before.
    if (!running && starts == _starts) TriggerEndAnim();
}

void YAnimController::TriggerEndAnim() {
    // UpdateAnim keeps calling here after the end because _playings stays set; the flag lets only
    // the first call through.
    if (!_playing) return;
    _playing = false;
    const std::string ended = _curPlayingAnimId;
    OnAnimEnd.Invoke(ended);
    if (!_nextAnimIds.empty()) {
        const std::string next = std::move(_nextAnimIds.front());
        _nextAnimIds.pop_front();
        // The intro has just played; checking the start trigger again would queue this id behind
        // an intro for ever.
        PlayAnim(next, false);
        return;
    }
    const AnimTrigger* trigger = FindTrigger(endTriggers, _curPlayingAnimId);
    if (!trigger) return;
    if (const std::optional<std::string> picked = trigger->PickRandom())
        PlayAnim(*picked, true);
    else
        ReportDataFault(*this, "an end trigger for '" + _curPlayingAnimId + "' names no animation");
}

// Raises no end event and leaves the members as they are.
void YAnimController::StopAll() {
    _playings = nullptr;
}

}  // namespace Yamble::Anim

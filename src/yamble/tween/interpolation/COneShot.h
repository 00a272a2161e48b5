#pragma once
// One running animation kept in a field (an interpolation, a curve, a sequence) and its
// completion. The owner advances it from its own update; when it ends, its last value has
// been published, it is forgotten, and then its completion runs. Starting another one
// replaces a running one without its completion.
//
// The completion runs last, outside the animation's own update, so it may start the next
// animation in the same field or destroy the owner. The animation is built in place: once
// started, updates allocate nothing.
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/DestroyWatch.h"

namespace Yamble::Tween {

template <class Anim>
class COneShot {
  public:
    COneShot() = default;
    COneShot(const COneShot&) = delete;
    COneShot& operator=(const COneShot&) = delete;

    // Builds the animation from `args` (started, for the kinds that ask); the caller
    // subscribes to its values on the returned animation.
    template <class... Args>
    Anim& Start(std::function<void()> onDone, Args&&... args) {
        _onDone = std::move(onDone);
        _ended = false;
        _anim.emplace(std::forward<Args>(args)...);
        _anim->OnDone.Add([this] { _ended = true; });
        return *_anim;
    }

    void Update(float dt) {
        if (!_anim) return;
        Engine::DestroyWatch::Scope scope(_watch);  // a value handler may destroy the owner
        if constexpr (requires { _anim->UpdateAutoLerp(dt); })
            _anim->UpdateAutoLerp(dt);  // publishes the end value after OnDone
        else
            _anim->Update(dt);
        if (scope.Destroyed() || !_ended) return;
        _anim.reset();
        _ended = false;
        const std::function<void()> done = std::exchange(_onDone, nullptr);
        if (done) done();
    }

    // Drops the running animation without its completion.
    void Stop() {
        _anim.reset();
        _onDone = nullptr;
        _ended = false;
    }

    bool IsRunning() const { return _anim.has_value(); }

  private:
    std::optional<Anim> _anim;
    std::function<void()> _onDone;
    bool _ended = false;  // the animation raised OnDone during this update
    Engine::DestroyWatch _watch;
};

}  // namespace Yamble::Tween

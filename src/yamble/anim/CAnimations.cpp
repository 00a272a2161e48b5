/*
 * Steps an image through the sprites of one animation at a time. Play picks the animation and
 * resets the state; Update, which the owner calls with its frame delta, waits out the delay, steps
 * the frame when its time is up, and shows it. When the animation ends, Finish drops it and calls
 * the callback given to Play.
 */
#include "yamble/anim/CAnimations.h"

#include <algorithm>
#include <iostream>

#include "engine/app/Runtime.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/MathExtensions.h"

namespace Yamble::Anim {

namespace {

void ReportError(const std::string& message) {
    if (Engine::Runtime::Exists())
        Engine::Runtime::Current().log.Error(message);
    else
        std::cerr << message << '\n';
}

}  // namespace

CAnimations::CAnimations(Engine::Image* image, const std::vector<AnimData>& anims) : _image(image) {
    // When two entries share an id, the later one wins.
    for (const AnimData& anim : anims) _anims.insert_or_assign(anim.id, anim);
}

void CAnimations::Play(std::string_view id, std::function<void()> onDone) {
    const auto found = _anims.find(id);
    if (found == _anims.end()) {
        ReportError("Can't find anim with id=" + std::string(id));
        return;
    }
    _curAnim = &found->second;
    if (_curAnim->sprites.empty())
        ReportError("Anim with id=" + std::string(id) + " has no sprites");
    _timerDelay.reset();
    StartDelay();
    // One frame length per Play, reused by every frame of it.
    _timer = Chrono::Timer(_curAnim->duration.GetRand(Core::MathExtensions::GetRandom()));
    _curIdx = 0;
    _counter = 0;
    _isBackwards = false;
    // Replaces the callback of an animation cut short, which is then never called.
    _onDone = std::move(onDone);
}

void CAnimations::StartDelay() {
    if (_curAnim->delay.max > 0)
        _timerDelay.emplace(_curAnim->delay.GetRand(Core::MathExtensions::GetRandom()));
}

void CAnimations::Update(float dt) {
    if (!_curAnim) return;
    if (_timerDelay && _timerDelay->IsRunning()) {
        _timerDelay->UpdateTimer(dt);
        return;
    }
    const AnimData& anim = *_curAnim;
    // Ends instead of indexing an empty list, and the callback still runs.
    if (anim.sprites.empty()) {
        Finish();
        return;
    }
    // One step per update at most, so a long delta skips no sprite.
    if (!_timer.UpdateTimer(dt)) {
        _timer.Reset();
        StepFrame();
    }
    const bool overLoops = anim.loop > 0 && _counter > anim.loop;
    bool finished = overLoops;
    if (!overLoops) {
        ShowFrame();
        // A single run ends as soon as the last sprite is shown, not after its frame length.
        finished = anim.loop == 0 && _curIdx == int(anim.sprites.size()) - 1;
    }
    if (finished) Finish();
}

void CAnimations::StepFrame() {
    const AnimData& anim = *_curAnim;
    const int last = int(anim.sprites.size()) - 1;
    _curIdx += _isBackwards ? -1 : 1;
    if (anim.ShouldLoop()) {
        // Stepping past an end turns round, and the clamp below holds the end sprite for one more
        // frame: three sprites show 0, 1, 2, 2, 1, 0, 0.
        if (anim.pingPong && (_curIdx > last || _curIdx < 0)) {
            _isBackwards = !_isBackwards;
            ++_counter;
            StartDelay();
        } else if (!anim.pingPong && _curIdx > last) {
            _curIdx = 0;
            ++_counter;
            StartDelay();
        }
    }
    _curIdx = std::clamp(_curIdx, 0, last);
}

void CAnimations::ShowFrame() {
    Engine::Image* image = _image.Get();
    if (!image) return;
    image->sprite = _curAnim->sprites[std::size_t(_curIdx)];
    if (_curAnim->maxSize > 0) Core::ImageExtensions::SetMaxSize(*image, _curAnim->maxSize);
}

void CAnimations::Finish() {
    _curAnim = nullptr;
    // Taken out first: the callback may play the next animation and so set a new one.
    std::function<void()> onDone = std::move(_onDone);
    _onDone = nullptr;
    if (onDone) onDone();
}

}  // namespace Yamble::Anim

#include "yamble/audio/YSound.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Audio {

void YSound::InitSound() {
    _audioSource = GetComponent<Engine::AudioSource>();
    // A template may carry the player alone; it then gets a plain source.
    if (!_audioSource) _audioSource = &Object().AddComponent<Engine::AudioSource>();
    ResetSound();
}

void YSound::PlaySound(const Engine::ClipPtr& clip, std::optional<PlayOptions> options,
                       std::function<void()> onStop) {
    ++_starts;
    Object().SetActive(true);
    _audioSource->clip = clip;
    if (options) {
        _loopCount = options->loopCount;
        _delayTimer.emplace(options->startDelay);
    } else {
        _loopCount = 0;
        _delayTimer.reset();
        PlaySound();
    }
    _onStopCallback = std::move(onStop);
}

void YSound::PlaySound() {
    _audioSource->volume = _maxVolume;
    _audioSource->Play();
}

void YSound::UpdateSound(float dt) {
    if (_delayTimer) {
        if (_delayTimer->UpdateTimer(dt)) return;
        _delayTimer.reset();
    }
    if (_audioSource->IsPlaying()) return;
    if (_loopCount > 0) {
        --_loopCount;
        PlaySound();
    } else if (_loopCount < 0) {
        PlaySound();
    } else {
        // Taken out first: the callback may start another sound or stop this one. A sound
        // it started on this very player (a stop, then a play) must not be cut by the reset.
        const std::uint32_t starts = _starts;
        if (auto onStop = std::exchange(_onStopCallback, {})) onStop();
        if (_starts == starts) ResetSound();
    }
}

void YSound::ResetSound() {
    // Deactivating an object leaves its source sounding in this engine: stop it outright.
    _audioSource->Stop();
    _audioSource->volume = 0;
    _audioSource->clip = nullptr;
    _onStopCallback = {};
    _loopCount = 0;
    _delayTimer.reset();
    Object().SetActive(false);
    OnDeactivated.Invoke();
}

float YSound::Volume() const {
    return _audioSource ? _audioSource->volume : 0;
}

void YSound::SetVolume(float volume) {
    _maxVolume = volume;
    if (_audioSource) _audioSource->volume = volume;
}

bool YSound::IsPlaying() const {
    return Object().ActiveSelf();
}

const std::string& YSound::AudioName() const {
    static const std::string kNone;
    return _audioSource && _audioSource->clip ? _audioSource->clip->name : kNone;
}

}  // namespace Yamble::Audio

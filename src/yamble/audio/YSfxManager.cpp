/*
 * Plays short clips by name on a pool of players that InitAudioManager builds; until it has run,
 * no request finds a player. A request looks up its clip, takes the first free player and appends
 * it to _currentPlaying, so the front of that list is the oldest sound. UpdateAudio advances the
 * listed players. A player that ends or is stopped raises OnDeactivated, and the subscription made
 * at creation takes it off the list.
 */
#include "yamble/audio/YSfxManager.h"

#include <algorithm>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Clone.h"
#include "engine/scene/SceneObject.h"
#include "yamble/utils/Print.h"

namespace Yamble::Audio {

void YSfxManager::InitAudioManager() {
    if (!isLazyLoad) LoadClipsInto(_audioClips, path);
    if (sfxChannel < 0)
        Engine::CurrentRun().log.Error(DebugName() + ": sfxChannel " + std::to_string(sfxChannel) +
                                       " is negative; no sound effects will play");
    // Clamped before the cast: -1 turned straight into std::size_t would ask for an enormous pool.
    const std::size_t count = std::size_t(std::max(sfxChannel, 0));
    _sources.reserve(count);
    _currentPlaying.reserve(count);
    _updating.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        YSound& sound = CreatePlayer();
        // Finds or adds the audio source that playing needs, and leaves the object inactive, which
        // marks the player as free.
        sound.InitSound();
        sound.OnDeactivated.Add(*this, [this, &sound] { std::erase(_currentPlaying, &sound); });
        _sources.push_back(&sound);
    }
    SetVolume(1);
}

YSound& YSfxManager::CreatePlayer() {
    if (const YSound* tpl = templateSound.Get()) {
        Engine::SceneObject& copy = Engine::Instantiate(tpl->Object(), &Object());
        if (YSound* sound = copy.GetComponent<YSound>()) return *sound;
    }
    // No template set: a plain player does the same job.
    Engine::SceneObject& obj = Object().CreateChild("Sound");
    obj.AddComponent<Engine::AudioSource>();
    return obj.AddComponent<YSound>();
}

void YSfxManager::SetVolume(float volume) {
    _volume = volume;
    for (YSound* s : _sources) s->SetVolume(volume);
}

void YSfxManager::UpdateAudio(float dt) {
    // Stop callbacks may start or stop sounds: walk a copy, skipping players freed meanwhile.
    _updating.assign(_currentPlaying.begin(), _currentPlaying.end());
    // A player that a callback newly puts to use is not in the copy, so its first update comes
    // with the next call.
    for (YSound* s : _updating)
        if (s->IsPlaying()) s->UpdateSound(dt);
}

Engine::ClipPtr YSfxManager::FindClip(std::string_view name) {
    if (auto it = _audioClips.find(name); it != _audioClips.end()) return it->second;
    // Resource paths are '/'-separated on every platform. A miss is kept too, so each name
    // reaches the resources once.
    Engine::ClipPtr clip = Engine::CurrentRun().resources.LoadClip(path + "/" + std::string(name));
    _audioClips.emplace(std::string(name), clip);
    return clip;
}

// Busy means the object is active, so a player still waiting out its start delay is not handed
// out.
YSound* YSfxManager::FreePlayer() const {
    for (YSound* s : _sources)
        if (!s->IsPlaying()) return s;
    return nullptr;
}

void YSfxManager::PlaySound(std::string_view audioClipName, std::optional<PlayOptions> options,
                            std::function<void()> onStopCallback) {
    // No sound set: nothing to look up, nothing to report.
    if (audioClipName.empty()) return;
    const Engine::ClipPtr clip = FindClip(audioClipName);
    if (!clip) {
        Core::Print::Log("yellow", "sfx: " + std::string(audioClipName) + " not found");
        return;
    }
    YSound* player = FreePlayer();
    // A dropped request drops its callback too: onStopCallback is not called for it.
    if (!player) return;
    player->PlaySound(clip, options, std::move(onStopCallback));
    // Listed twice, a player would be advanced twice per frame.
    if (std::find(_currentPlaying.begin(), _currentPlaying.end(), player) == _currentPlaying.end())
        _currentPlaying.push_back(player);
}

void YSfxManager::PlaySound(std::string_view audioClipName, bool shouldRecycle,
                            std::function<void()> onStopCallback) {
    if (shouldRecycle) ReleaseCurrentPlaying(audioClipName);
    PlaySound(audioClipName, std::nullopt, std::move(onStopCallback));
}

void YSfxManager::PlayRecycleSound(std::string_view name) {
    ReleaseCurrentPlaying(name);
    PlaySound(name);
}

// Unlike PlayRecycleSound, this stops a sound even when players are free; if none in use carries
// the name, the oldest goes.
void YSfxManager::PlayAfterStop(std::string_view name) {
    StopCurrentPlaying(name);
    PlaySound(name);
}

void YSfxManager::ReleaseCurrentPlaying(std::string_view name) {
    if (!FreePlayer()) StopCurrentPlaying(name);
}

void YSfxManager::StopCurrentPlaying(std::string_view name) {
    // With a pool of 0 players FreePlayer finds none, so ReleaseCurrentPlaying gets here with an
    // empty list, and front() needs an element.
    if (_currentPlaying.empty()) return;
    auto it = std::find_if(_currentPlaying.begin(), _currentPlaying.end(),
                           [&](const YSound* s) { return s->AudioName() == name; });
    (it != _currentPlaying.end() ? *it : _currentPlaying.front())->StopSound();
}

// Walks _sources because StopSound erases from _currentPlaying, which would upset a loop over that
// list.
void YSfxManager::StopAudioByName(std::string_view name) {
    for (YSound* s : _sources)
        if (s->AudioName() == name) s->StopSound();
}

// The stop callbacks of the sounds cut here are discarded, not called.
void YSfxManager::StopAllAudio() {
    for (YSound* s : _sources) s->StopSound();
}

bool YSfxManager::IsSoundPlaying(std::string_view name) const {
    return std::any_of(_currentPlaying.begin(), _currentPlaying.end(),
                       [&](const YSound* s) { return s->AudioName() == name; });
}

}  // namespace Yamble::Audio

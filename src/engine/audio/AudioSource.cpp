/*
 * Drives one voice of the current audio output for a component, keeping only the voice id between
 * calls. Play and Stop change that id; while it is negative or no run exists, the queries report
 * false or zero and Update does nothing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Runtime.h"

namespace Engine {

namespace {

// Sources may outlive the run in tests that build objects by hand.
AudioOut* Output() {
    return Runtime::Exists() ? &Runtime::Current().Audio() : nullptr;
}

}  // namespace

void AudioSource::Play() {
    AudioOut* out = Output();
    if (!out || !clip) return;
    // The old voice ends first, so a replay restarts the clip instead of overlapping it.
    if (voice >= 0) out->Stop(voice);
    voice = out->Start(*this);
}

void AudioSource::Stop() {
    if (voice < 0) return;
    if (AudioOut* out = Output()) out->Stop(voice);
    voice = -1;
}

bool AudioSource::IsPlaying() const {
    const AudioOut* out = voice >= 0 ? Output() : nullptr;
    return out && out->IsPlaying(voice);
}

float AudioSource::Time() const {
    const AudioOut* out = voice >= 0 ? Output() : nullptr;
    return out ? out->Time(voice) : 0;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Update(float) {
    if (voice < 0) return;
    if (AudioOut* out = Output()) out->Refresh(voice, mute ? 0 : volume);
}

}  // namespace Engine

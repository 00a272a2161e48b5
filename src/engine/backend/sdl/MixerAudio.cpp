// The window run's sound output: SDL2_mixer channels, one per voice. Music clips are played
// as chunks too, so every source behaves the same whatever it plays.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceTable.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// At 44100 Hz, 1024 frames are about 23 ms of sound per buffer.
constexpr int kBufferFrames = 1024;

// A mixer channel and its VoiceTable slot share one number. The mixer decides when a sound has
// ended; the table's clock only serves Time.
class MixerAudio final : public AudioOut {
  public:
    explicit MixerAudio(Log& log) : m_log(log) { Mix_AllocateChannels(VoiceTable::kSlots); }

    ~MixerAudio() override {
        // Playback stops before the device closes, and the audio subsystem taken in
        // CreateMixerAudio is given back last.
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int Start(AudioSource& source) override {
        if (!source.clip) return -1;
        auto* chunk = static_cast<Mix_Chunk*>(source.clip->chunk);
        if (!chunk) {
            // Only a clip decoded before the mixer opened lacks samples.
            if (!m_toldUndecoded) m_log.Error("sound without samples: " + source.clip->path);
            m_toldUndecoded = true;
            return -1;
        }
        // The mixer picks a free channel, perhaps one whose finished voice is not yet retired;
        // Take then overwrites that slot with a new id, and the old id no longer matches.
        const int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
        if (channel < 0) return -1;  // every channel busy: the sound is dropped
        // A channel keeps the volume of its previous sound, so it is set on each start.
        ApplyVolume(channel, source.mute ? 0 : source.volume);
        // A sound started during a pause must wait as well, or it would be heard before
        // Pause(false).
        if (m_paused) Mix_Pause(channel);
        return m_voices.Take(channel, source.clip->length, source.loop);
    }

    void Stop(int voice) override {
        // A stale id must not halt the newer sound on the same channel.
        if (!m_voices.Find(voice)) return;
        Mix_HaltChannel(VoiceTable::SlotOf(voice));
        m_voices.Release(voice);
    }

    bool IsPlaying(int voice) const override {
        return m_voices.Find(voice) && Mix_Playing(VoiceTable::SlotOf(voice)) != 0;
    }

    float Time(int voice) const override { return m_voices.Time(voice); }

    void Refresh(int voice, float volume) override {
        if (m_voices.Find(voice)) ApplyVolume(VoiceTable::SlotOf(voice), volume);
    }

    void Update(float dt) override {
        if (m_paused) return;
        m_voices.Advance(dt);
        m_voices.RetireIf(
            [](int slot, const VoiceTable::Voice&) { return Mix_Playing(slot) == 0; });
    }

    void Pause(bool paused) override {
        if (paused == m_paused) return;
        m_paused = paused;
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

  private:
    static void ApplyVolume(int channel, float volume) {
        // Volumes outside 0 to 1 are clamped; 0.5 gives 64 of the mixer's 128 steps.
        Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }

    Log& m_log;
    VoiceTable m_voices;
    bool m_paused = false;
    bool m_toldUndecoded = false;
};

}  // namespace

std::unique_ptr<AudioOut> CreateMixerAudio(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Error(std::string("no audio device, playing silently: ") + SDL_GetError());
        return CreateNullAudio();
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        log.Error(std::string("no audio device, playing silently: ") + Mix_GetError());
        // Undoes the successful SDL_InitSubSystem, since no MixerAudio will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return CreateNullAudio();
    }
    return std::make_unique<MixerAudio>(log);
}

}  // namespace Engine

#pragma once
// A player of one clip at a time. In a window run it plays through the mixer; in a headless
// run the null output plays it for exactly its decoded length on the frame clock.
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
  public:
    ClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void Stop();
    // A clip of length L plays while its time is below L (exactly L has ended).
    bool IsPlaying() const;
    float Time() const;  // seconds into the clip

    void Awake() override;
    void OnDestroy() override;
    // Hands volume and mute changes to the playing voice.
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("clip", &AudioSource::clip);
        f.Field("volume", &AudioSource::volume);
        f.Field("loop", &AudioSource::loop);
        f.Field("playOnAwake", &AudioSource::playOnAwake);
        f.Field("mute", &AudioSource::mute);
    }

    int voice = -1;  // the output's slot while playing
};

// The sound output: a mixer in window runs, a clock in headless runs.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    // Starts `source` on a free voice; returns the voice or -1.
    virtual int Start(AudioSource& source) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual float Time(int voice) const = 0;
    // Volume and mute changes of a playing source are applied every frame.
    virtual void Refresh(int voice, float volume) = 0;
    // Advances the clock by the frame delta (headless) and retires finished voices.
    virtual void Update(float dt) = 0;
    virtual void Pause(bool paused) = 0;
};

}  // namespace Engine

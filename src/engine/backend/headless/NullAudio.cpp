// The headless sound output: no device, only the frame clock. Each sound lasts exactly its
// clip's decoded length, so sound logic runs the same as with a mixer and tests can count
// frames.
#include "engine/audio/AudioSource.h"
#include "engine/audio/VoiceTable.h"
#include "engine/backend/Backend.h"

namespace Engine {

namespace {

class NullAudio final : public AudioOut {
  public:
    int Start(AudioSource& source) override {
        if (!source.clip) return -1;
        const int slot = m_voices.FreeSlot();
        if (slot < 0) return -1;
        return m_voices.Take(slot, source.clip->length, source.loop);
    }

    void Stop(int voice) override { m_voices.Release(voice); }

    bool IsPlaying(int voice) const override {
        const VoiceTable::Voice* v = m_voices.Find(voice);
        return v && v->Sounding();
    }

    float Time(int voice) const override { return m_voices.Time(voice); }

    void Refresh(int, float) override {}

    void Update(float dt) override {
        if (m_paused) return;
        m_voices.Advance(dt);
        m_voices.RetireIf([](int, const VoiceTable::Voice& v) { return !v.Sounding(); });
    }

    void Pause(bool paused) override { m_paused = paused; }

  private:
    VoiceTable m_voices;
    bool m_paused = false;
};

}  // namespace

std::unique_ptr<AudioOut> CreateNullAudio() {
    return std::make_unique<NullAudio>();
}

}  // namespace Engine

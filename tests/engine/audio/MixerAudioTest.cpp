// The mixer output on SDL's dummy audio driver: clips decode to the mixer's format with the
// same length the file headers give, and a missing device falls back to the frame clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"

using namespace Testing;

namespace {

// Selects SDL's audio driver for one scope and puts the environment back afterwards. Create it
// before the mixer output, since SDL looks at the variable when audio is opened; being declared
// first, it also outlives that output.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // The text is copied into a string because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (m_old)
            setenv("SDL_AUDIODRIVER", m_old->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

  private:
    // Empty means the variable was not set at all, which the destructor restores by unsetting it
    // rather than by storing an empty value.
    std::optional<std::string> m_old;
};

class MixerAudioTest : public testing::Test {
  protected:
    // Both clips last half a second, so one expected length serves for either format: 11025 frames
    // at 22050 Hz, and 8000 at 16 kHz.
    void SetUp() override {
        log.SetEcho(false);
        content.Put("audio/sfx/tap.wav", MakeWav({22050, 1, 16, 1}, 11025));
        content.Put("audio/bgm/theme.ogg", ReadBytes(kOggFixture));
    }

    TempContent content;
    Engine::Log log;
};

TEST_F(MixerAudioTest, DecodesToTheSameLengthAndPlays) {
    AudioDriver driver("dummy");
    std::unique_ptr<Engine::AudioOut> out = Engine::CreateMixerAudio(log);
    ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
    Engine::Resources resources(content.Dir(), log);  // released before the mixer closes
    for (const char* path : {"audio/sfx/tap", "audio/bgm/theme"}) {
        Engine::AudioSource source;
        source.clip = resources.LoadClip(path);
        ASSERT_TRUE(source.clip) << path << ": " << testing::PrintToString(log.Errors());
        // A chunk is present only when the mixer has decoded the sound; the run without a device
        // below gets a clip without one.
        EXPECT_TRUE(source.clip->chunk) << path;
        // The tolerance leaves room for rounding when samples are converted to the mixer's rate.
        EXPECT_NEAR(source.clip->length, 0.5f, 1e-3) << path;

        const int voice = out->Start(source);
        ASSERT_GE(voice, 0) << path;
        EXPECT_TRUE(out->IsPlaying(voice));
        out->Refresh(voice, 0.25f);
        out->Pause(true);
        // The same 0.1 s step is given twice, first paused and then running. Only the second
        // counts, so the time is 0.1 and not 0.2, and it follows the delta passed in rather than
        // real time.
        out->Update(0.1f);
        EXPECT_EQ(out->Time(voice), 0) << "paused: the clock stands";
        out->Pause(false);
        out->Update(0.1f);
        EXPECT_NEAR(out->Time(voice), 0.1f, 1e-6);
        out->Stop(voice);
        EXPECT_FALSE(out->IsPlaying(voice));
    }
}

// Refused before the mixer would allocate 4 GB for it: one message, and the source is silent.
TEST_F(MixerAudioTest, DataChunkPastTheEndIsRefusedBeforeDecoding) {
    AudioDriver driver("dummy");
    std::unique_ptr<Engine::AudioOut> out = Engine::CreateMixerAudio(log);
    ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
    content.Put("audio/sfx/huge.wav", ReadBytes(kClaims4GbFixture));
    Engine::Resources resources(content.Dir(), log);
    Engine::AudioSource source;
    source.clip = resources.LoadClip("audio/sfx/huge");
    EXPECT_FALSE(source.clip);
    // One error only, so the failed load is not reported again by another layer. The text is
    // checked in two pieces because the temporary directory's path stands between them.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("sound cannot be decoded: "), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("huge.wav: WAV data chunk declares 4294967295 bytes"),
              std::string::npos);
    // With no clip, Start gives a negative id instead of a voice.
    EXPECT_LT(out->Start(source), 0);
}

// An unknown driver name makes opening audio fail. CreateMixerAudio must log that once and still
// return an output that keeps time.
TEST_F(MixerAudioTest, WithoutADeviceFallsBackToTheFrameClock) {
    AudioDriver driver("no-such-driver");
    std::unique_ptr<Engine::AudioOut> out = Engine::CreateMixerAudio(log);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("no audio device"), std::string::npos);

    Engine::Resources resources(content.Dir(), log);
    Engine::AudioSource source;
    source.clip = resources.LoadClip("audio/sfx/tap");
    ASSERT_TRUE(source.clip);
    // The clip loads with its length but without decoded samples; the length alone is enough to
    // time the sound.
    EXPECT_FALSE(source.clip->chunk);
    const int voice = out->Start(source);
    // After 29 steps of 1/60 s the half-second clip is still running, and two more take it past
    // its end at 30.
    for (int i = 0; i < 29; ++i) out->Update(1.0f / 60);
    EXPECT_TRUE(out->IsPlaying(voice));
    for (int i = 0; i < 2; ++i) out->Update(1.0f / 60);
    EXPECT_FALSE(out->IsPlaying(voice));
}

}  // namespace

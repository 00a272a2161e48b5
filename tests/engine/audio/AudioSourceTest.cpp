// Audio sources in a headless run: play, stop and is-playing through the run's output, on
// the frame clock.
#include <gtest/gtest.h>

#include "HeadlessRun.h"
#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"

using Engine::AudioSource;
using namespace Testing;

namespace {

class AudioSourceTest : public testing::Test {
  protected:
    AudioSourceTest() : rt(Settings()) { rt.log.SetEcho(false); }

    // Runs inside the initialiser of rt and prepares its files: a clip of 11025 frames at 22050
    // Hz, which is 0.5 s. The temporary directory replaces the usual content directory, so
    // materials.json has to be copied into it.
    Engine::Settings Settings() {
        content.Put("audio/sfx/half.wav", MakeWav({22050, 1, 16, 1}, 11025));
        content.Put("materials.json", ReadBytes("content/materials.json"));
        Engine::Settings s = HeadlessSettings(data.Dir());
        s.contentDir = content.Dir();
        return s;
    }

    AudioSource& Source() {
        auto& source = rt.scenes.Active().CreateRoot("Speaker").AddComponent<AudioSource>();
        source.clip = rt.resources.LoadClip("audio/sfx/half");
        return source;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }

    // Declared before rt because Settings() uses both while rt is being constructed. They are also
    // destroyed after it, so the directories outlast the runtime.
    TempContent content, data;
    Engine::Runtime rt;
};

TEST_F(AudioSourceTest, PlaysForTheClipLengthOnTheFrameLoop) {
    AudioSource& source = Source();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // At 60 frames per second the 0.5 s clip ends at frame 30. Looking after 29 and after 31
    // frames keeps rounding at the exact end out of the result.
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 29.0f / 60, 1e-4);
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndStopEnds) {
    AudioSource& source = Source();
    source.Play();
    Frames(20);
    // Kept because the second Play() gives the source a new voice, and the old one must be silent.
    const int first = source.voice;
    source.Play();
    EXPECT_FALSE(rt.Audio().IsPlaying(first));
    EXPECT_EQ(source.Time(), 0);
    // With the first 20 this makes 49 frames, past the clip's 30, so the source can still be
    // playing only if Play() restarted the clock.
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();  // twice is harmless
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    AudioSource& source = Source();
    source.clip = nullptr;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.voice, -1);
}

TEST_F(AudioSourceTest, DestroyedSourceFreesItsVoice) {
    AudioSource& source = Source();
    source.loop = true;
    source.Play();
    // The id is copied while the source exists; after Destroy() and a frame the reference must not
    // be used.
    const int voice = source.voice;
    source.Object().Destroy();
    Frames(1);
    EXPECT_FALSE(rt.Audio().IsPlaying(voice));
}

TEST_F(AudioSourceTest, SceneFileSourcePlaysOnAwake) {
    ASSERT_TRUE(rt.scenes.LoadSceneFromText("Sounds", R"({
      "format": 1,
      "objects": [{ "name": "Music", "components": [
        { "type": "AudioSource", "clip": "audio/sfx/half", "loop": true, "playOnAwake": true,
          "volume": 0.5 }] }]
    })"))
        << testing::PrintToString(rt.log.Errors());
    auto* source = rt.scenes.Active().FindComponent<AudioSource>();
    ASSERT_TRUE(source);
    // Checked before any frame has run, so playOnAwake must take effect during the load itself.
    // The 120 frames that follow are 2 s, four times the clip's length.
    EXPECT_TRUE(source->IsPlaying());
    Frames(120);
    EXPECT_TRUE(source->IsPlaying()) << "a loop never ends";
}

}  // namespace

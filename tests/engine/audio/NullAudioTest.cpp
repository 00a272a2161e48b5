// The headless output plays each clip for exactly its length on the frame clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "SoundFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"
#include "engine/core/Log.h"

using namespace Testing;

namespace {

// At this step a half-second clip lasts 30 frames. The tests look after 29 and after 31, because
// adding up floats may land on either side of the exact end.
constexpr float kFrame = 1.0f / 60.0f;

class NullAudioTest : public testing::Test {
  protected:
    void SetUp() override {
        log.SetEcho(false);
        content.Put("audio/sfx/half.wav", MakeWav({22050, 1, 16, 1}, 11025));
        // copy_file does not create missing directories, so the folder has to exist first.
        std::filesystem::create_directories(content.root / "audio/bgm");
        std::filesystem::copy_file(kOggFixture, content.root / "audio/bgm/half.ogg");
        source.clip = resources.LoadClip("audio/sfx/half");
        ASSERT_TRUE(source.clip);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) out->Update(kFrame);
    }

    // The order matters: resources is built from content and log, and source holds a clip loaded
    // through resources.
    TempContent content;
    Engine::Log log;
    Engine::Resources resources{content.Dir(), log};
    std::unique_ptr<Engine::AudioOut> out = Engine::CreateNullAudio();
    Engine::AudioSource source;
};

TEST_F(NullAudioTest, PlaysForExactlyTheClipLength) {
    for (const char* path : {"audio/sfx/half", "audio/bgm/half"}) {
        source.clip = resources.LoadClip(path);
        ASSERT_TRUE(source.clip) << path;
        const int voice = out->Start(source);
        ASSERT_GE(voice, 0);
        Frames(29);
        EXPECT_TRUE(out->IsPlaying(voice)) << path;
        EXPECT_NEAR(out->Time(voice), 29 * kFrame, 1e-5) << path;
        Frames(2);
        EXPECT_FALSE(out->IsPlaying(voice)) << path;
        EXPECT_EQ(out->Time(voice), 0) << path;
    }
}

TEST_F(NullAudioTest, LoopingNeverEndsAndTimeWraps) {
    source.loop = true;
    const int voice = out->Start(source);
    Frames(610);
    EXPECT_TRUE(out->IsPlaying(voice));
    // 610 frames are 10.1667 s. Twenty whole rounds of 0.5 s take up 10 s, leaving 0.1667 s in the
    // current one. The wider tolerance covers the rounding of 610 additions.
    EXPECT_NEAR(out->Time(voice), 610.0 / 60.0 - 10.0, 1e-3);
}

TEST_F(NullAudioTest, PauseFreezesTheClock) {
    const int voice = out->Start(source);
    Frames(20);
    out->Pause(true);
    Frames(100);
    EXPECT_TRUE(out->IsPlaying(voice));
    EXPECT_NEAR(out->Time(voice), 20 * kFrame, 1e-5);
    out->Pause(false);
    // Only unpaused frames count: 20 + 9 = 29 is just short of the end, and two more pass it. Had
    // the 100 paused frames counted, the sound would be long over.
    Frames(9);
    EXPECT_TRUE(out->IsPlaying(voice));
    Frames(2);
    EXPECT_FALSE(out->IsPlaying(voice));
}

TEST_F(NullAudioTest, StopEndsOnlyItsOwnSound) {
    const int first = out->Start(source);
    out->Stop(first);
    EXPECT_FALSE(out->IsPlaying(first));
    // The new id must differ from the first even when the voice is reused, or the stale Stop below
    // would hit this sound.
    const int second = out->Start(source);  // takes the freed voice again
    out->Stop(first);                       // a stale id must not silence the newer sound
    EXPECT_TRUE(out->IsPlaying(second));
    EXPECT_FALSE(out->IsPlaying(first));
}

TEST_F(NullAudioTest, DropsSoundsWhenEveryVoiceIsBusy) {
    std::vector<int> voices;
    // Starts sounds until one is refused with a negative id. No time passes in between, so none of
    // them can finish and the count is the number of voices, 32.
    for (int v = out->Start(source); v >= 0; v = out->Start(source)) voices.push_back(v);
    EXPECT_EQ(voices.size(), 32u);
    out->Stop(voices[5]);
    // Stopping one sound makes room for exactly one more; the next is dropped again.
    EXPECT_GE(out->Start(source), 0);
    EXPECT_LT(out->Start(source), 0);
    Frames(31);  // all finished: the voices are free again
    EXPECT_GE(out->Start(source), 0);
}

TEST_F(NullAudioTest, NothingToPlay) {
    source.clip = nullptr;
    EXPECT_LT(out->Start(source), 0);
    // A failed Start gives a negative id that callers may keep, so asking about -1 must be
    // harmless and mean silence.
    EXPECT_FALSE(out->IsPlaying(-1));
    EXPECT_EQ(out->Time(-1), 0);
}

}  // namespace

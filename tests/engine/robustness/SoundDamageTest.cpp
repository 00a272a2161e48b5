// Damaged sounds: WAV and Ogg Vorbis clips (shipped ones, and the audio tests' short Ogg)
// loaded by resource path, without an audio
// device (the length read from the file) and with the mixer on SDL's dummy driver. Each
// loads with a sane length or is refused with one message, and either way it plays (a
// refused clip as silence) and the output goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "BinaryDamage.h"
#include "HeadlessRun.h"
#include "RobustnessRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/Backend.h"

namespace {

// Small clips get many cases; a piece of music, whose every case the mixer decodes whole,
// a few.
const struct {
    const char* file;
    std::size_t cases;
} kSounds[] = {{"content/audio/sfx/tap.wav", 60},
               {"content/audio/sfx/pickup.wav", 60},
               {"tests/engine/audio/fixtures/half-second.ogg", 60},
               {"content/audio/bgm/kitchen1.ogg", 12}};

std::vector<Robustness::Damage> DamagesOfSound(const std::string& bytes, std::size_t cases) {
    const bool riff = bytes.starts_with("RIFF");
    return Robustness::BinaryDamagesOf(
        bytes, riff ? Robustness::RiffChunkLengths(bytes) : Robustness::OggPageLengths(bytes),
        cases);
}

void LoadAndPlay(Engine::Resources& resources, Engine::Log& log, Engine::AudioOut& out,
                 const std::string& path, const std::string& file) {
    log.Clear();
    const Engine::ClipPtr clip = resources.LoadClip(path);
    EXPECT_EQ(resources.LoadClip(path), clip);
    if (clip) {
        EXPECT_TRUE(std::isfinite(clip->length) && clip->length >= 0) << clip->length;
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    } else {
        ASSERT_EQ(log.Errors().size(), 1u) << "one message, however often it is asked for";
        EXPECT_TRUE(log.Errors()[0].starts_with("sound cannot be decoded: " + file + ": "))
            << log.Errors()[0];
    }
    Engine::AudioSource source;
    source.clip = clip;
    const int voice = out.Start(source);
    out.Update(0.05f);
    if (voice >= 0) out.Stop(voice);
    out.Update(0.05f);
}

// Every damage of every sound, each in a file of its own (rewriting one in place costs a disk
// trim on some machines), in a folder apart from the linked shipped audio.
void DamageEverySound(Engine::Log& log, Engine::AudioOut& out, const std::string& root) {
    Robustness::ScratchContent content(root);
    Engine::Resources resources(content.Dir(), log);
    int cases = 0;
    for (const auto& sound : kSounds) {
        const std::string original = Robustness::ReadText(sound.file);
        ASSERT_FALSE(original.empty()) << sound.file;
        const std::string extension = std::filesystem::path(sound.file).extension().string();
        for (const auto& d : DamagesOfSound(original, sound.cases)) {
            SCOPED_TRACE(std::string(sound.file) + " with " + d.label);
            const std::string path = "sounds/" + std::to_string(++cases);
            content.Write(path + extension, d.text);
            ASSERT_NO_FATAL_FAILURE(
                LoadAndPlay(resources, log, out, path, content.Dir() + "/" + path + extension));
        }
    }
}

}  // namespace

TEST(SoundDamage, WithoutADeviceEachClipLoadsOrIsRefusedOnce) {
    Testing::HeadlessRun run;
    DamageEverySound(run.rt.log, run.rt.Audio(), run.dataDir);
}

TEST(SoundDamage, WithTheMixerEachClipLoadsOrIsRefusedOnce) {
    Testing::HeadlessRun run;
    std::unique_ptr<Engine::AudioOut> mixer = Engine::CreateMixerAudio(run.rt.log);
    if (!run.rt.log.Errors().empty()) GTEST_SKIP() << run.rt.log.Errors().front();
    DamageEverySound(run.rt.log, *mixer, run.dataDir + "/mixer");
}

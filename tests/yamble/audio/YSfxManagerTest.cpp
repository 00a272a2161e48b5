// The sound-effect pool on the frame clock: players taken and freed, the stop rules, the
// volume switch, clip loading and the not-found report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AudioRig.h"

using namespace AudioTesting;
using Names = std::vector<std::string>;
using PlayOptions = YSfxManager::PlayOptions;

namespace {

// The chained setter returns a reference to the temporary setup; returning by value copies it
// before the temporary goes.
RigSetup Channels(int n) {
    return RigSetup().Sfx("\"sfxChannel\": " + std::to_string(n));
}

TEST(YSfxManagerTest, ThePoolIsClonedFromTheTemplateAndStartsFreeAtFullVolume) {
    struct Case {
        std::string fields;
        std::size_t players;
        std::vector<std::string> errors;
    };
    // More players than the output has voices are cut to the limit, with a problem.
    const std::string cut =
        "Boot.scene.json: Templates/Audio/Sfx: YSfxManager.sfxChannel: 1000000 "
        "is over the limit of 32, 32 is used";
    // With no field given the pool has 16 players. A request over 32 still gives a working pool of
    // 32, with the problem logged instead of the load failing.
    for (const Case& c : {Case{"", 16, {}}, Case{"\"sfxChannel\": 3", 3, {}},
                          Case{"\"sfxChannel\": 1000000", 32, {cut}}}) {
        SCOPED_TRACE(c.fields);
        AudioRig rig(RigSetup().Sfx(c.fields));
        ASSERT_TRUE(rig.sfx);
        ASSERT_EQ(rig.sfx->Sources().size(), c.players);
        // A set drops repeats, so an equal size proves that each entry is a player of its own.
        std::set<const YSound*> distinct(rig.sfx->Sources().begin(), rig.sfx->Sources().end());
        EXPECT_EQ(distinct.size(), c.players);
        for (const YSound* player : rig.sfx->Sources()) {
            // The clones hang under the manager's own object, beside the template, which is not
            // used as a player itself.
            EXPECT_EQ(player->Object().Parent(), &rig.sfx->Object());
            EXPECT_NE(player, rig.sfx->templateSound.Get());
            EXPECT_FALSE(player->IsPlaying());
            EXPECT_EQ(player->AudioName(), "");
            // Players that have never been used start at full volume, unlike a player freed after
            // a sound, which is left at 0.
            EXPECT_EQ(player->Volume(), 1);
        }
        EXPECT_EQ(rig.sfx->Volume(), 1);
        EXPECT_TRUE(rig.sfx->CurrentPlaying().empty());
        EXPECT_EQ(rig.rt.log.Errors(), c.errors);
    }
}

TEST(YSfxManagerTest, TheSeventeenthSoundOfAFullPoolIsDroppedSilently) {
    AudioRig rig;
    int stops = 0;
    // No options and no recycling are given, so the seventeenth call finds all 16 players taken
    // and has no right to stop one.
    for (int i = 0; i < 17; ++i) rig.sfx->PlaySound("a", std::nullopt, [&] { ++stops; });
    ASSERT_EQ(rig.sfx->CurrentPlaying().size(), 16u);
    std::set<const YSound*> distinct(rig.sfx->CurrentPlaying().begin(),
                                     rig.sfx->CurrentPlaying().end());
    EXPECT_EQ(distinct.size(), 16u);
    for (const YSound* s : rig.sfx->CurrentPlaying()) EXPECT_TRUE(AudioRig::Source(*s).IsPlaying());
    EXPECT_TRUE(rig.rt.log.Errors().empty());

    // The 0.5 s clip covers 30 frames; the two extra ones let the manager notice the end and free
    // the players.
    rig.Frames(rig.FramesIn(0.5f) + 2);
    EXPECT_TRUE(rig.sfx->CurrentPlaying().empty());
    EXPECT_EQ(stops, 16) << "the dropped sound never calls back";
}

TEST(YSfxManagerTest, OneNamePlayedTwiceUsesTwoPlayersAndPlaysUntilBothEnd) {
    AudioRig rig;
    rig.sfx->PlaySound("tap");
    // The head start sets the two ends apart. A 0.25 s clip covers 15 frames: after 5 + 12 frames
    // the first sound is past its end, while the second has played 12.
    rig.Frames(5);
    rig.sfx->PlaySound("tap");
    EXPECT_EQ(rig.Playing(), (Names{"tap", "tap"}));
    EXPECT_NE(rig.sfx->CurrentPlaying()[0], rig.sfx->CurrentPlaying()[1]);

    rig.Frames(rig.FramesIn(0.25f) - 3);  // the first has ended, the second not
    EXPECT_EQ(rig.Playing(), (Names{"tap"}));
    EXPECT_TRUE(rig.sfx->IsSoundPlaying("tap"));
    // Brings the second sound to 18 frames, past its 15.
    rig.Frames(6);
    EXPECT_FALSE(rig.sfx->IsSoundPlaying("tap"));
    EXPECT_FALSE(rig.sfx->IsSoundPlaying("Tap"));
}

TEST(YSfxManagerTest, APlayerLeavesThePoolListTheFrameItsClipEnds) {
    AudioRig rig;
    rig.sfx->PlaySound("a");
    // The pointer stays usable after the sound ends, because a player goes back to the pool and is
    // not destroyed.
    const YSound* player = rig.sfx->CurrentPlaying().front();
    // One frame short of the clip's length, so a player that is let go too early shows up here.
    rig.Frames(rig.FramesIn(0.5f) - 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(AudioRig::Source(*player).IsPlaying());
    rig.Frames(3);
    EXPECT_FALSE(player->IsPlaying());
    // Freeing a player also switches its object off.
    EXPECT_FALSE(player->Object().ActiveSelf());
    EXPECT_EQ(player->AudioName(), "");
    EXPECT_EQ(player->Volume(), 0) << "a free player is silent";
    EXPECT_TRUE(rig.sfx->CurrentPlaying().empty());
}

// Each case starts sounds on a pool, runs one operation and reads what plays afterwards.
struct PoolCase {
    // Also used by the stop callback test below, where `started` stays empty and `op` runs from
    // inside the callback instead of after the set-up.
    const char* what;
    int channels;
    Names started;
    std::function<void(YSfxManager&)> op;
    Names after;
};

// Players are listed in the order they started, so the oldest leaves from the front and a new
// sound joins at the end. On a pool of two with "a" and "b" playing, recycling for "tap" stops "a"
// and leaves "b", "tap".
TEST(YSfxManagerTest, StopAndRecycleRulesPickTheNamedPlayerElseTheOldest) {
    const std::vector<PoolCase> cases = {
        {"stop finds the first of that name",
         4,
         {"a", "b", "a"},
         [](YSfxManager& m) { m.StopCurrentPlaying("a"); },
         {"b", "a"}},
        {"stop of a name not playing takes the oldest",
         4,
         {"a", "b"},
         [](YSfxManager& m) { m.StopCurrentPlaying("x"); },
         {"b"}},
        {"stop with nothing playing does nothing",
         4,
         {},
         [](YSfxManager& m) { m.StopCurrentPlaying("x"); },
         {}},
        {"stop by name stops every one of it",
         4,
         {"a", "b", "a"},
         [](YSfxManager& m) { m.StopAudioByName("a"); },
         {"b"}},
        {"stop all", 4, {"a", "b", "a"}, [](YSfxManager& m) { m.StopAllAudio(); }, {}},
        {"release with a free player keeps all",
         3,
         {"a", "b"},
         [](YSfxManager& m) { m.ReleaseCurrentPlaying("a"); },
         {"a", "b"}},
        {"release on a full pool stops that name",
         2,
         {"a", "b"},
         [](YSfxManager& m) { m.ReleaseCurrentPlaying("b"); },
         {"a"}},
        {"recycle with a free player adds",
         3,
         {"a", "b"},
         [](YSfxManager& m) { m.PlayRecycleSound("tap"); },
         {"a", "b", "tap"}},
        {"recycle on a full pool replaces the oldest",
         2,
         {"a", "b"},
         [](YSfxManager& m) { m.PlayRecycleSound("tap"); },
         {"b", "tap"}},
        {"play with recycling on a full pool",
         2,
         {"a", "b"},
         [](YSfxManager& m) { m.PlaySound("tap", true); },
         {"b", "tap"}},
        {"play without recycling on a full pool is dropped",
         2,
         {"a", "b"},
         [](YSfxManager& m) { m.PlaySound("tap", false); },
         {"a", "b"}},
        {"play after stop always stops first",
         3,
         {"a", "b"},
         [](YSfxManager& m) { m.PlayAfterStop("tap"); },
         {"b", "tap"}},
        {"play after stop of the same name restarts it",
         3,
         {"a", "b"},
         [](YSfxManager& m) { m.PlayAfterStop("a"); },
         {"b", "a"}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig(Channels(c.channels));
        int stops = 0;
        // No frame runs in this test, so no clip can end by itself. Whatever is missing afterwards
        // was stopped by `op`, and the stop took effect within the call.
        for (const std::string& name : c.started)
            rig.sfx->PlaySound(name, std::nullopt, [&] { ++stops; });
        c.op(*rig.sfx);
        EXPECT_EQ(rig.Playing(), c.after);
        for (const YSound* s : rig.sfx->CurrentPlaying())
            EXPECT_TRUE(AudioRig::Source(*s).IsPlaying());
        // Goes through the whole pool, not just the players in use: one that has left the list
        // must not leave its source sounding.
        for (const YSound* s : rig.sfx->Sources()) {
            if (!s->IsPlaying()) {
                EXPECT_FALSE(AudioRig::Source(*s).IsPlaying()) << "a stopped player is silent";
            }
        }
        // Holds for players taken over by recycling too, so a caller cannot count on the callback
        // as a sign that its sound is gone.
        EXPECT_EQ(stops, 0) << "stopping never calls back";
    }
}

TEST(YSfxManagerTest, VolumeZeroSilencesPlayingSoundsWhichStillHoldTheirPlayers) {
    AudioRig rig(Channels(2));
    rig.sfx->PlaySound("a");
    const YSound* first = rig.sfx->CurrentPlaying().front();
    rig.sfx->SetVolume(0);
    EXPECT_EQ(rig.sfx->Volume(), 0);
    EXPECT_EQ(AudioRig::Source(*first).volume, 0);
    EXPECT_TRUE(AudioRig::Source(*first).IsPlaying()) << "muted, not stopped";
    // The switch reaches the free players as well, not only the one that is sounding.
    for (const YSound* s : rig.sfx->Sources()) EXPECT_EQ(s->Volume(), 0);

    // Takes the second and last player and has to start silent, since the switch is already off.
    // The next sound is then dropped like on any full pool.
    rig.sfx->PlaySound("b");
    rig.sfx->PlaySound("tap");  // the pool is full of muted sounds
    EXPECT_EQ(rig.Playing(), (Names{"a", "b"}));
    EXPECT_EQ(AudioRig::Source(*rig.sfx->CurrentPlaying()[1]).volume, 0);
    // Runs a few updates, so that a volume set again every frame would be noticed.
    rig.Frames(3);
    EXPECT_EQ(AudioRig::Source(*first).volume, 0) << "stays muted while it plays";

    rig.sfx->SetVolume(1);
    EXPECT_EQ(AudioRig::Source(*first).volume, 1) << "the switch reaches sounds in use";
    // With the three frames before, this is more than 30, so "a" and the shorter "b" have both
    // ended and "tap" is the only sound in use.
    rig.Frames(rig.FramesIn(0.5f));
    rig.sfx->PlaySound("tap");
    EXPECT_EQ(AudioRig::Source(*rig.sfx->CurrentPlaying().front()).volume, 1);
}

TEST(YSfxManagerTest, AMissingNameIsReportedOnEveryPlayButLookedUpOnce) {
    for (const char* name : {"nope", "A" /* ids are exact: only "a" exists */}) {
        SCOPED_TRACE(name);
        // A fresh rig for each name, so that the error counts start from nothing.
        AudioRig rig;
        for (int i = 0; i < 3; ++i) rig.sfx->PlaySound(name);
        EXPECT_TRUE(rig.sfx->CurrentPlaying().empty());
        // Three plays, one error: the resource look-up is what logs it, and it happens once. The
        // manager's own notice, checked next in debug builds, comes with each play.
        EXPECT_EQ(rig.CountErrors(std::string("sound not found: audio/sfx/") + name), 1);
#ifndef NDEBUG
        EXPECT_EQ(rig.CountLines(std::string("<color=yellow>sfx: ") + name + " not found</color>"),
                  3);
#endif
        // The manager keeps the miss itself: even with the resource cache forgetting it and
        // the clip appearing, the name is not looked for again.
        rig.rt.resources.Unload(std::string("audio/sfx/") + name);
        rig.content.Put(std::string("audio/sfx/") + name + ".wav", Silence(0.5f));
        rig.sfx->PlaySound(name);
        EXPECT_TRUE(rig.sfx->CurrentPlaying().empty());
        // A second look-up could not stay hidden: it would either play the new clip or log the
        // error again.
        EXPECT_EQ(rig.CountErrors("sound not found"), 1);
    }
}

TEST(YSfxManagerTest, AnEmptyNameDoesNothingAtAll) {
    AudioRig rig;
    // Start-up may write lines of its own, so the log is emptied first; any line found later comes
    // from the two calls.
    rig.rt.log.Clear();
    rig.sfx->PlaySound("");
    rig.sfx->PlaySound("", true);
    EXPECT_TRUE(rig.sfx->CurrentPlaying().empty());
    EXPECT_TRUE(rig.rt.log.Lines().empty()) << rig.rt.log.Lines().front();
}

TEST(YSfxManagerTest, EagerLoadingReadsTheFolderAtStartLazyLoadingOnFirstPlay) {
    struct Case {
        bool lazy;
        bool errorAtStart;       // the broken file is met at start-up
        bool playsAfterRemoval;  // the clip was loaded before its file went
    };
    // The setting decides when files are read. Eager loading meets the broken file at start-up and
    // has "a" in memory before its file is removed. Lazy loading meets neither until the first
    // play, when "a" is already gone.
    for (const Case& c : {Case{false, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(c.lazy ? "lazy" : "eager");
        AudioRig rig(RigSetup()
                         .Sfx(std::string("\"isLazyLoad\": ") + (c.lazy ? "true" : "false"))
                         .File("audio/sfx/broken.wav", {'R', 'I', 'F', 'F', 0, 0}));
        // The file stops after six bytes, in the middle of its RIFF header, so it can be found but
        // not decoded.
        EXPECT_EQ(rig.CountErrors("sound cannot be decoded"), c.errorAtStart ? 1 : 0);
        // Has to come after start-up and before the first play of "a", since only then do the two
        // ways of loading differ.
        std::filesystem::remove(rig.content.root / "audio/sfx/a.wav");
        rig.sfx->PlaySound("a");
        EXPECT_EQ(rig.sfx->IsSoundPlaying("a"), c.playsAfterRemoval);
        // Its file is still there, so it plays either way, also after the lazy manager has just
        // failed to find "a".
        rig.sfx->PlaySound("b");
        EXPECT_TRUE(rig.sfx->IsSoundPlaying("b"));
        rig.sfx->PlaySound("broken");
        EXPECT_FALSE(rig.sfx->IsSoundPlaying("broken"));
        // For the eager manager the play adds nothing to the report from start-up; for the lazy
        // one this play makes the only report.
        EXPECT_EQ(rig.CountErrors("sound cannot be decoded"), 1) << "reported once either way";
    }
}

// Play options: the delay, then loopCount plays, then the stop callback and a free player.
TEST(YSfxManagerTest, PlayOptionsDelayAndRepeatThenCallBack) {
    struct Case {
        const char* what;
        std::optional<PlayOptions> options;
        float firstSoundAt;  // seconds; negative: never sounds
        int plays;
        float stopAt;  // seconds; negative: still playing at the end
    };
    // Times follow from the 0.5 s length of "a": two plays after a 0.5 s delay end at 0.5 + 2 ×
    // 0.5 = 1.5 s. Without end, the starts come about every 0.5 s, the eighth near 3.5 s, and no
    // ninth is expected within the 4 s.
    const std::vector<Case> cases = {
        {"no options: once, at once", std::nullopt, 0, 1, 0.5f},
        {"one play without delay", PlayOptions{1, 0}, 0, 1, 0.5f},
        {"two plays after half a second", PlayOptions{2, 0.5f}, 0.5f, 2, 1.5f},
        {"zero plays ends after the delay", PlayOptions{0, 0.25f}, -1, 0, 0.25f},
        {"negative plays for ever", PlayOptions{-1, 0}, 0, 8, -1},
    };
    const int total = 240;  // 4 s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig;
        int stopFrame = -1, firstSoundFrame = -1, plays = 0, stops = 0;
        // `frame` is declared outside the loop because the stop callback reads it. The callback
        // runs inside rig.Frames, so it records the number of the frame being run.
        int lastVoice = -1, frame = 0;
        rig.sfx->PlaySound("a", c.options, [&] {
            ++stops;
            stopFrame = frame;
        });
        // A player is taken at once, even when the sound is delayed or is to play zero times.
        ASSERT_EQ(rig.sfx->CurrentPlaying().size(), 1u);
        const YSound& player = *rig.sfx->CurrentPlaying().front();
        const Engine::AudioSource& source = AudioRig::Source(player);
        auto watch = [&] {
            if (source.voice >= 0 && source.voice != lastVoice) {
                ++plays;
                if (firstSoundFrame < 0) firstSoundFrame = frame;
            }
            // Follows the voice down to its negative value as well, so a sound that returns after
            // a silent frame counts as a new play even under the same voice number.
            lastVoice = source.voice;
        };
        // Counts as frame 0 and catches a sound that starts within PlaySound itself.
        watch();
        for (frame = 1; frame <= total; ++frame) {
            rig.Frames(1);
            watch();
        }
        // Allows three frames either way, 0.05 s, for rounding and for the frames spent on
        // noticing an end and starting the next play.
        const auto near = [&](int got, float seconds) {
            const int want = rig.FramesIn(seconds);
            return got >= want - 3 && got <= want + 3;
        };
        if (c.firstSoundAt >= 0)
            EXPECT_PRED2(near, firstSoundFrame, c.firstSoundAt);
        else
            EXPECT_EQ(firstSoundFrame, -1);
        EXPECT_EQ(plays, c.plays);
        if (c.stopAt >= 0) {
            EXPECT_EQ(stops, 1);
            EXPECT_PRED2(near, stopFrame, c.stopAt);
            EXPECT_FALSE(player.IsPlaying());
        } else {
            EXPECT_EQ(stops, 0);
            EXPECT_TRUE(player.IsPlaying());
        }
    }
}

// A stop callback runs while its player is still in use; what it starts must be heard.
TEST(YSfxManagerTest, AStopCallbackCanStartTheNextSound) {
    // In each case "a" plays with a callback that runs `op`. The player of "a" is not yet free at
    // that moment, so on a pool of one a plain play is dropped, while recycling or stopping first
    // takes that very player over.
    const std::vector<PoolCase> cases = {
        {"another player is free", 2, {}, [](YSfxManager& m) { m.PlaySound("b"); }, {"b"}},
        {"its own player is still busy: dropped",
         1,
         {},
         [](YSfxManager& m) { m.PlaySound("b"); },
         {}},
        {"recycling takes its own player",
         1,
         {},
         [](YSfxManager& m) { m.PlayRecycleSound("b"); },
         {"b"}},
        {"the same prompt again after a stop",
         1,
         {},
         [](YSfxManager& m) { m.PlayAfterStop("a"); },
         {"a"}},
        {"the same prompt again, larger pool",
         3,
         {},
         [](YSfxManager& m) { m.PlayAfterStop("a"); },
         {"a"}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig(Channels(c.channels));
        // The sound started by `op` carries no callback of its own, so the chain ends after one
        // step, even where "a" starts "a" again.
        rig.sfx->PlaySound("a", std::nullopt, [&] { c.op(*rig.sfx); });
        // About 30 frames for "a" and a few more for its end; the next sound has then only just
        // begun, and even the 15 frames of "b" are not over.
        rig.Frames(rig.FramesIn(0.5f) + 4);
        EXPECT_EQ(rig.Playing(), c.after);
        for (const YSound* s : rig.sfx->CurrentPlaying()) {
            EXPECT_TRUE(AudioRig::Source(*s).IsPlaying());
            // Freeing a player mutes it. The clean-up after the callback must not do that to a
            // player the callback has just put to use again.
            EXPECT_EQ(s->Volume(), 1);
        }
        rig.Frames(rig.FramesIn(0.5f) + 4);
        EXPECT_TRUE(rig.sfx->CurrentPlaying().empty()) << "and it ends in its turn";
    }
}

// The shipped clips: every effect of the manifest loads, and a clip lasts its length.
TEST(YSfxManagerTest, ShippedClipsAllLoadAndPlayForTheirLength) {
    AudioRig rig(RigSetup().Shipped());
    ASSERT_TRUE(rig.sfx);
    // The path is relative, so the test has to run from the folder that holds `content`. If the
    // file cannot be opened, the parse throws.
    const nlohmann::json manifest = nlohmann::json::parse(std::ifstream("content/manifest.json"));
    std::vector<std::pair<std::string, float>> effects;
    // Keys are resource paths, while the manager takes bare names: dropping the ten characters of
    // "audio/sfx/" turns "audio/sfx/tap" into "tap".
    for (const auto& [path, info] : manifest.at("clips").items())
        if (path.starts_with("audio/sfx/"))
            effects.emplace_back(path.substr(10), info.at("seconds").get<float>());
    // Without any effects the loop below would pass and check nothing.
    ASSERT_FALSE(effects.empty());
    for (const auto& [name, seconds] : effects) {
        SCOPED_TRACE(name);
        rig.sfx->PlaySound(name);
        ASSERT_TRUE(rig.sfx->IsSoundPlaying(name));
        // A clip of 0.25 s covers 15 frames: it must still play after 14 and be gone after 18.
        // Each clip ends before the next one starts, so the pool never fills.
        const int frames = rig.FramesIn(seconds);
        rig.Frames(frames - 1);
        EXPECT_TRUE(rig.sfx->IsSoundPlaying(name));
        // The manifest rounds lengths to 0.01 s (up to half a frame), and the manager hears of
        // the end one update after the source: four frames cover both.
        rig.Frames(4);
        EXPECT_FALSE(rig.sfx->IsSoundPlaying(name));
    }
    // The log has not been cleared since the rig was made, so problems met at start-up fail the
    // test too.
    EXPECT_TRUE(rig.rt.log.Errors().empty()) << rig.rt.log.Errors().front();
}

}  // namespace

// Music: per-scene playlists chosen on scene changes, tracks in order for ever, missing
// tracks skipped, the music switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioRig.h"

using namespace AudioTesting;
using Names = std::vector<std::string>;

namespace {

// One playlist entry as scene data.
std::string Entry(const std::string& scene, const Names& tracks, bool global = false) {
    // The strings go in unescaped, so names must not contain quotes or backslashes. Entry("Game",
    // {"one"}) gives { "isGlobal": false, "sceneName": "Game", "bgms": [{ "name": "one" }] }.
    std::string list;
    for (const std::string& t : tracks)
        list += (list.empty() ? "" : ", ") + ("{ \"name\": \"" + t + "\" }");
    return std::string("{ \"isGlobal\": ") + (global ? "true" : "false") + ", \"sceneName\": \"" +
           scene + "\", \"bgms\": [" + list + "] }";
}

// Keeps the order of the entries, which matters because the first match wins. No entries give
// "[]".
std::string List(const Names& entries) {
    std::string out;
    for (const std::string& e : entries) out += (out.empty() ? "" : ", ") + e;
    return "[" + out + "]";
}

// The clip of every track start seen over the frames, the one playing now first.
Names TrackStarts(AudioRig& rig, int frames) {
    Names starts;
    // No voice is negative when playing, so a track that is already running at the first look
    // counts as a start.
    int lastVoice = -1;
    auto watch = [&] {
        const Engine::AudioSource& music = rig.Music();
        // Starts are told by the voice number, not the clip name, so a track that follows itself
        // is seen too. A negative voice is the pause between tracks and leaves `lastVoice` as it
        // was.
        if (music.voice >= 0 && music.voice != lastVoice) starts.push_back(music.clip->name);
        if (music.voice >= 0) lastVoice = music.voice;
    };
    // Loading the scene has already started the music, so the first look comes before any frame.
    watch();
    for (int i = 0; i < frames; ++i) {
        rig.Frames(1);
        watch();
    }
    return starts;
}

TEST(YBgmManagerTest, AScenePlaylistPlaysInOrderAndRepeats) {
    AudioRig rig(RigSetup().Bgms(List({Entry("Game", {"one", "two"})})).First("Game"));
    ASSERT_TRUE(rig.bgm);
    ASSERT_TRUE(rig.bgm->CurrentPlaylist());
    EXPECT_EQ(rig.bgm->CurrentPlaylist()->sceneName, "Game");
    EXPECT_EQ(rig.bgm->TrackIndex(), 0);
    EXPECT_TRUE(rig.Music().IsPlaying());
    // one 0.5 s, two 0.25 s, one, two, then one again.
    EXPECT_EQ(TrackStarts(rig, rig.FramesIn(1.7f)), (Names{"one", "two", "one", "two", "one"}));
    // By clip lengths the starts fall at 0, 0.5, 0.75, 1.25 and 1.5 s. Stopping at 1.7 s lands
    // inside the fifth track, with room for the frames lost between tracks.
    EXPECT_EQ(rig.bgm->TrackIndex(), 0);
}

TEST(YBgmManagerTest, SceneChangesSwitchPlaylistsByTheFirstMatchingEntry) {
    struct Step {
        std::string scene;
        std::string music;  // empty: silent
        bool restarted;     // a new track start since the previous step
    };
    struct Case {
        const char* what;
        Names entries;
        std::vector<Step> steps;  // the first loads the engine's scene
    };
    const std::vector<Case> cases = {
        {"each scene its own list",
         {Entry("Game", {"game"}), Entry("Menu", {"menu"})},
         {{"Game", "game", true},
          {"Game", "game", false},  // a reload does not restart
          {"Menu", "menu", true},
          {"Arcade", "menu", false},  // no list: the music goes on
          {"Game", "game", true}}},
        {"a global entry before the scene entries wins everywhere",
         {Entry("", {"glob"}, true), Entry("Game", {"game"})},
         {{"Boot", "glob", true}, {"Game", "glob", false}, {"Menu", "glob", false}}},
        {"a global entry once current is never replaced",
         {Entry("Game", {"game"}), Entry("", {"glob"}, true)},
         {{"Game", "game", true},
          {"Menu", "glob", true},
          {"Game", "glob", false},
          {"Menu", "glob", false}}},
        {"no entry leaves silence as it is",
         {Entry("Game", {"game"})},
         {{"Boot", "", false},
          {"Menu", "", false},
          {"Game", "game", true},
          {"Boot", "game", false}}},
        {"a list whose first track is missing leaves the music going",
         {Entry("Game", {"game"}), Entry("Menu", {"missing", "menu"})},
         {{"Game", "game", true}, {"Menu", "game", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioRig rig(RigSetup().Bgms(List(c.entries)).First(c.steps.front().scene));
        ASSERT_TRUE(rig.bgm);
        // Kept across the steps of a case: the first music heard counts as a start, while silence,
        // with its negative voice, does not.
        int lastVoice = -1;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.scene);
            // The rig has already loaded the first step's scene together with the engine. The
            // later scenes are empty, so only their names can choose a playlist.
            if (&step != &c.steps.front()) {
                ASSERT_TRUE(rig.LoadEmpty(step.scene));
            }
            const Engine::AudioSource& music = rig.Music();
            // The player's clip name is empty until a first track has been started.
            EXPECT_EQ(rig.bgm->soundSource->AudioName(), step.music);
            EXPECT_EQ(music.IsPlaying(), !step.music.empty());
            EXPECT_EQ(music.voice >= 0 && music.voice != lastVoice, step.restarted);
            if (music.voice >= 0) lastVoice = music.voice;
            // Five frames are under 0.1 s, so even five steps stay far inside the 2 s clips and no
            // start can come from a list repeating.
            rig.Frames(5);
        }
    }
}

TEST(YBgmManagerTest, MissingTracksAreSkippedAndReportedOnce) {
    AudioRig rig(
        RigSetup()
            .Bgms(List({Entry("Game", {"one", "missing", "two"}), Entry("Menu", {"missing"})}))
            .First("Game"));
    // Already reported at start-up, while "one" is still playing and before the list has reached
    // the missing track. Two playlists name it, yet there is one report.
    EXPECT_EQ(rig.CountErrors("\"missing\""), 1) << testing::PrintToString(rig.rt.log.Errors());
    // The expected list counts on the frames spent between tracks. The four clips alone last 1.5
    // s, so without those pauses a fifth start would fall inside the 1.6 s.
    EXPECT_EQ(TrackStarts(rig, rig.FramesIn(1.6f)), (Names{"one", "two", "one", "two"}));

    // Asked for directly, a missing track leaves the current one playing.
    const int voice = rig.Music().voice;
    rig.bgm->Play({"missing", 0});
    EXPECT_EQ(rig.Music().voice, voice);
    EXPECT_EQ(rig.CountErrors("\"missing\""), 1);
}

TEST(YBgmManagerTest, TheMusicSwitchHoldsAcrossTracksAndScenes) {
    AudioRig rig(RigSetup()
                     .Bgms(List({Entry("Game", {"one", "two"}), Entry("Menu", {"menu"})}))
                     .First("Game"));
    // The pass at full volume runs through the track changes of "Game" and then loads "Menu". The
    // muted pass begins during "menu" and then loads "Game", so a new track has to start silent.
    for (float volume : {1.0f, 0.0f}) {
        SCOPED_TRACE(volume);
        rig.bgm->SetVolume(volume);
        for (int i = 0; i < rig.FramesIn(1.0f); ++i) {
            EXPECT_EQ(rig.bgm->Volume(), volume) << "also between two tracks";
            // Between two tracks the source has no voice, so its own volume is compared only while
            // it plays; the manager's volume has to hold at every frame.
            if (rig.Music().voice >= 0) {
                EXPECT_EQ(rig.Music().volume, volume);
            }
            rig.Frames(1);
        }
        ASSERT_TRUE(rig.LoadEmpty(volume == 1 ? "Menu" : "Game"));
        // Muting is not stopping: the new scene's track runs at volume 0 too.
        EXPECT_TRUE(rig.Music().IsPlaying());
        EXPECT_EQ(rig.Music().volume, volume);
    }
}

}  // namespace

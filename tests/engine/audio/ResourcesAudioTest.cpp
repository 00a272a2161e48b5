// Clips by resource path: cached, named after their file, one message per missing or
// damaged path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SoundFiles.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace Testing;

namespace {

class ResourcesAudioTest : public testing::Test {
  protected:
    void SetUp() override { log.SetEcho(false); }

    // Counts the logged errors that contain the fragment, so a test can demand exactly one message
    // about a path whatever else was logged.
    long ErrorsMentioning(const std::string& fragment) const {
        return std::count_if(log.Errors().begin(), log.Errors().end(), [&](const std::string& e) {
            return e.find(fragment) != std::string::npos;
        });
    }

    TempContent content;
    Engine::Log log;
    Engine::Resources resources{content.Dir(), log};
};

TEST_F(ResourcesAudioTest, LoadsWavOrOggByPathAndCaches) {
    // 5512 is deliberately not half of 11025: 5512 / 22050 is 0.249977, which the 1e-6 tolerance
    // tells apart from 0.25. It counts stereo frames, so the two channels do not double the
    // length.
    content.Put("audio/sfx/tap.wav", MakeWav({22050, 2, 16, 1}, 5512));
    content.Put("audio/bgm/theme.ogg", ReadBytes(kOggFixture));
    const struct {
        const char* path;
        const char* name;
        float length;
    } cases[] = {{"audio/sfx/tap", "tap", 5512.0f / 22050}, {"audio/bgm/theme", "theme", 0.5f}};
    for (const auto& c : cases) {
        const Engine::ClipPtr clip = resources.LoadClip(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_EQ(clip->name, c.name);
        EXPECT_EQ(clip->path, c.path);
        EXPECT_NEAR(clip->length, c.length, 1e-6);
        // Compares the pointers, so the second load must return the same clip object and not an
        // equal copy.
        EXPECT_EQ(resources.LoadClip(c.path), clip) << "cached";
        EXPECT_TRUE(resources.HasClip(c.path));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(ResourcesAudioTest, MissingOrDamagedClipIsOneMessageAndNull) {
    ByteList cut = MakeWav({22050, 1, 16, 1}, 100);
    // Thirty bytes end inside the fmt chunk, before any sample data.
    cut.resize(30);
    content.Put("audio/sfx/cut.wav", cut);
    content.Put("audio/sfx/noise.ogg", ByteList(200, 0x55));
    content.Put("audio/sfx/huge.wav", ReadBytes(kClaims4GbFixture));
    // Keep the cut file ahead of the huge one. Its fragment, "sound cannot be decoded", also
    // occurs in the huge file's message, so the count of 1 holds only while that file has not been
    // loaded yet.
    const struct {
        const char* path;
        std::string message;
    } cases[] = {{"audio/sfx/nope", "sound not found: audio/sfx/nope"},
                 {"audio/sfx/cut", "sound cannot be decoded"},
                 {"audio/sfx/noise", "noise.ogg"},
                 {"audio/sfx/huge", "sound cannot be decoded: " + content.Dir() +
                                        "/audio/sfx/huge.wav: WAV data chunk declares 4294967295"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(resources.LoadClip(c.path)) << c.path;
        // The second attempt must fail quietly: the count below stays at 1 only if the failure is
        // remembered.
        EXPECT_FALSE(resources.LoadClip(c.path)) << c.path;
        EXPECT_EQ(ErrorsMentioning(c.message), 1) << c.path;
        EXPECT_FALSE(resources.HasClip(c.path)) << c.path;
    }
}

TEST_F(ResourcesAudioTest, LoadsAFolderSortedByName) {
    const ByteList wav = MakeWav({22050, 1, 16, 1}, 2205);
    // Written out of order to show the sorting. The tap.ogg and tap.wav files share one resource
    // path and must give one clip. The readme holds valid WAV bytes, so only its extension can
    // keep it out.
    for (const char* file : {"vo_b.wav", "tap.ogg", "vo_a.wav", "tap.wav", "readme.txt"})
        content.Put(std::string("audio/sfx/") + file, wav);
    // Subfolders are not searched, so "deeper" must be missing from the names.
    content.Put("audio/sfx/sub/deeper.wav", wav);
    // Has a signature and nothing more. A damaged file is left out with one message and does not
    // stop the rest of the folder from loading.
    content.Put("audio/sfx/broken.wav", ByteList{'R', 'I', 'F', 'F'});

    std::vector<std::string> names;
    for (const Engine::ClipPtr& clip : resources.LoadClipsIn("audio/sfx"))
        names.push_back(clip->name);
    EXPECT_EQ(names, (std::vector<std::string>{"tap", "vo_a", "vo_b"}));
    EXPECT_EQ(ErrorsMentioning("broken.wav"), 1);
}

TEST_F(ResourcesAudioTest, MissingFolderIsEmptyWithOneMessage) {
    // Asked for twice, so the single message below shows that a missing folder is remembered as a
    // missing clip is.
    EXPECT_TRUE(resources.LoadClipsIn("audio/none").empty());
    EXPECT_TRUE(resources.LoadClipsIn("audio/none").empty());
    EXPECT_EQ(ErrorsMentioning("audio/none"), 1);
}

}  // namespace

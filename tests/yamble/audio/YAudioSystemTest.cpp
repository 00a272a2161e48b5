// The audio system as an engine system: it finds its managers, drives them every frame and on
// scene changes, and its sounds outlive scene loads. In a window run they reach the mixer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AudioRig.h"
#include "ScopedEnv.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

using namespace AudioTesting;
using Names = std::vector<std::string>;

namespace {

// One log for all recording managers, since the scene loader creates them and the test has no hand
// in it; a shared list also keeps the order of calls between managers.
Names g_calls;

// Stands in for a real manager and notes each call under its `id`. The id comes from scene data,
// so two objects of this one type can be told apart in the log.
struct RecordingManager : Engine::Component, Yamble::Audio::IAudioManager {
    std::string id;
    float volume = 1;
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }
    void InitAudioManager() override { g_calls.push_back(id + ".Init"); }
    void OnChangeScene(Engine::Scene& scene) override {
        g_calls.push_back(id + ".Scene " + scene.Name());
    }
    void UpdateAudio(float) override { g_calls.push_back(id + ".Update"); }
    template <class F>
    static void Describe(F& f) {
        f.Field("id", &RecordingManager::id);
    }
};

class YAudioSystemTest : public testing::Test {
  protected:
    void SetUp() override {
        // The scene text refers to the type by this name, so it has to be registered before a rig
        // loads its scene.
        Engine::ComponentTypes::Register<RecordingManager>("TestAudioManager");
        g_calls.clear();
    }
};

TEST_F(YAudioSystemTest, DrivesEveryManagerBelowItInactiveOnesToo) {
    AudioRig rig(RigSetup().Managers(
        R"({ "name": "R1", "components": [{ "type": "TestAudioManager", "id": "1" }] },
                   { "name": "R2", "active": false,
                     "components": [{ "type": "TestAudioManager", "id": "2" }] })"));
    ASSERT_TRUE(rig.system);
    // Both managers are set up before either hears of a scene, and the scene that brings in the
    // engine is announced as well. "Boot" is the rig's default scene name.
    EXPECT_EQ(g_calls, (Names{"1.Init", "2.Init", "1.Scene Boot", "2.Scene Boot"}));
    g_calls.clear();
    rig.Frames(2);
    ASSERT_TRUE(rig.LoadEmpty("Menu"));
    // Two frames give two rounds of updates. The scene calls follow without a frame in between, so
    // a load reaches the managers before it returns.
    EXPECT_EQ(g_calls, (Names{"1.Update", "2.Update", "1.Update", "2.Update", "1.Scene Menu",
                              "2.Scene Menu"}));

    // Two managers have this type; the first in scene order is the one returned.
    EXPECT_EQ(rig.system->GetManager<RecordingManager>()->id, "1");
    EXPECT_EQ(rig.system->GetManager<YSfxManager>(), rig.sfx);
    EXPECT_NE(rig.sfx, nullptr);
    EXPECT_NE(rig.bgm, nullptr);
}

TEST_F(YAudioSystemTest, AManagerMissingFromTheSystemIsNone) {
    AudioRig rig;
    ASSERT_TRUE(rig.system);
    EXPECT_EQ(rig.system->GetManager<RecordingManager>(), nullptr);
}

TEST_F(YAudioSystemTest, SoundsAndMusicCarryOnAcrossSceneLoads) {
    AudioRig rig(RigSetup().Bgms(R"([{ "isGlobal": true, "bgms": [{ "name": "glob" }] }])"));
    rig.sfx->PlaySound("long");
    // A voice number stands for one playback, so finding the same number at the end shows that the
    // music was never restarted.
    const int music = rig.Music().voice;
    rig.Frames(10);
    ASSERT_TRUE(rig.LoadEmpty("Menu"));
    rig.Frames(10);
    ASSERT_TRUE(rig.LoadEmpty("Game"));
    rig.Frames(10);
    EXPECT_TRUE(rig.sfx->IsSoundPlaying("long"));
    // Three runs of 10 frames at 60 a second make 0.5 s, well inside the 2 s clip. A restart at
    // either load would leave a shorter time.
    EXPECT_NEAR(AudioRig::Source(*rig.sfx->CurrentPlaying().front()).Time(), 30.0f / 60, 1e-3);
    EXPECT_EQ(rig.Music().voice, music);
    EXPECT_TRUE(rig.Music().IsPlaying());
}

// A window run on SDL's dummy drivers: the clips carry mixer samples and play on its channels.
TEST_F(YAudioSystemTest, AWindowRunPlaysThroughTheMixer) {
    // SDL picks its drivers when it starts up, so both variables have to be set before the Runtime
    // is built.
    const Testing::ScopedEnv video("SDL_VIDEODRIVER", "dummy"), audio("SDL_AUDIODRIVER", "dummy");
    Testing::TempContent data;
    Engine::Settings settings = Testing::HeadlessSettings(data.Dir());
    settings.headless = false;
    std::unique_ptr<Engine::Runtime> rt;
    try {
        rt = std::make_unique<Engine::Runtime>(settings);
    } catch (const std::runtime_error& e) {
        // A machine that cannot open even the dummy window skips the test instead of failing it.
        GTEST_SKIP() << e.what();
    }
    rt->log.SetEcho(false);
    if (rt->log.Contains("no audio device")) GTEST_SKIP() << "no audio device here";
    // The settings keep their usual content folder here, so "tap" below is the shipped clip, not
    // one of the rig's silent ones.
    ASSERT_TRUE(rt->scenes.LoadSceneFromText("Boot", EngineScene({})));
    auto* sfx =
        Yamble::Core::NoxEngine::Instance()->GetSystem<YAudioSystem>()->GetManager<YSfxManager>();
    ASSERT_TRUE(sfx);
    sfx->PlaySound("tap");
    ASSERT_EQ(sfx->CurrentPlaying().size(), 1u);
    const Engine::AudioSource& source = AudioRig::Source(*sfx->CurrentPlaying().front());
    EXPECT_TRUE(source.clip->chunk) << "decoded by the mixer";
    EXPECT_TRUE(source.IsPlaying());
    sfx->StopAllAudio();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(rt->log.Errors().empty()) << rt->log.Errors().front();
}

}  // namespace

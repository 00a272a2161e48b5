// Hostile content: designer counts that size allocations are cut to their limits (the checker
// reports them, a run logs them and works with the limit), and the folder walks of the
// checker and the sound loader report link loops and dangling links instead of aborting.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "RobustnessRig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Text.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/food/YFGameMixerTarget.h"
#include "yamble/twodee/YParticlePool.h"

namespace fs = std::filesystem;

namespace {

// The single root is called "Box" because On looks it up by that name.
std::string SceneWith(const std::string& component) {
    return R"({"format": 1, "objects": [{"name": "Box", "components": [)" + component + "]}]}";
}

// Dereferences both lookups unchecked, so the scene must be loaded and Box must carry a T. The
// reference points into the scene and ends with it.
template <class T>
const T& On(Engine::Scene& scene) {
    return *scene.Find("Box")->GetComponent<T>();
}

TEST(HostileContent, CountsThatSizeAllocationsAreCutToTheirLimits) {
    // The problem text is stored without its file prefix because the checker and the run report
    // the same words under different file names.
    struct Case {
        std::string component;
        std::string problem;  // after "scenes/Big.scene.json: Box: "
        long long limit;
        std::function<long long(Engine::Scene&)> value;
    };
    // The values fit an int, 2000000000 included, so it is the limit that catches them and not the
    // range check. The pool case puts its bad count in the second template to show that the
    // message carries the right index.
    const Case cases[] = {
        {R"({"type": "YParticlePool", "templates": [{"id": "a"}, {"id": "b", "initCount": 100000}]})",
         "YParticlePool.templates[1].initCount: 100000 is over the limit of 256, 256 is used", 256,
         [](Engine::Scene& s) {
             return On<Yamble::TwoDee::YParticlePool>(s).templates[1].initCount;
         }},
        {R"({"type": "ParticleSystem", "maxParticles": 2000000000})",
         "ParticleSystem.maxParticles: 2000000000 is over the limit of 4096, 4096 is used", 4096,
         [](Engine::Scene& s) { return On<Engine::ParticleSystem>(s).maxParticles; }},
        {R"({"type": "ParticleSystem", "burst": 1000000})",
         "ParticleSystem.burst: 1000000 is over the limit of 4096, 4096 is used", 4096,
         [](Engine::Scene& s) { return On<Engine::ParticleSystem>(s).burst; }},
        {R"({"type": "YSfxManager", "sfxChannel": 1000000})",
         "YSfxManager.sfxChannel: 1000000 is over the limit of 32, 32 is used", 32,
         [](Engine::Scene& s) { return On<Yamble::Audio::YSfxManager>(s).sfxChannel; }},
        {R"({"type": "YFGameMixerTarget", "count": 99999})",
         "YFGameMixerTarget.count: 99999 is over the limit of 64, 64 is used", 64,
         [](Engine::Scene& s) { return On<Yamble::Food::YFGameMixerTarget>(s).count; }},
        {R"({"type": "Text", "fontSize": 100000})",
         "Text.fontSize: 100000 is over the limit of 512, 512 is used", 512,
         [](Engine::Scene& s) { return On<Engine::Text>(s).fontSize; }},
    };
    Testing::HeadlessRun run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string text = SceneWith(c.component);
        EXPECT_EQ(Engine::CheckSceneText("scenes/Big.scene.json", text, &run.rt.resources),
                  (std::vector<std::string>{"scenes/Big.scene.json: Box: " + c.problem}));
        // Leaves the log with this case's messages alone, as the run is shared by all cases.
        run.rt.log.Clear();
        ASSERT_TRUE(run.Load("Big", text));
        EXPECT_EQ(run.rt.log.Errors(),
                  (std::vector<std::string>{"Big.scene.json: Box: " + c.problem}));
        // Reads the live component: reporting the limit is not enough, the loaded value has to be
        // cut to it.
        EXPECT_EQ(c.value(run.rt.scenes.Active()), c.limit);
        // Lets the component work for a frame with the cut value, beyond merely loading it.
        run.Frames(1);
    }
}

// A content folder of links gone wrong beside good files, in the checker's two folders and a
// sound folder.
class BadLinks {
  public:
    // The root must be fresh, since creating a link throws when its name is already taken. The tap
    // sound is copied from a relative path, so the working directory has to hold the content
    // folder.
    explicit BadLinks(const std::string& root) : dir(root + "/content") {
        Robustness::WriteText(dir + "/scenes/Fine.scene.json", R"({"format": 1, "objects": []})");
        Robustness::WriteText(dir + "/assets/anim/pop.clip.json", R"({"format": 1})");
        // copy_file creates no parent folders, so this one has to exist first. The links below
        // need their folders as well, which is why the good files are written before them.
        fs::create_directories(dir + "/audio/sfx");
        fs::copy_file("content/audio/sfx/tap.wav", dir + "/audio/sfx/tap.wav");
        for (const char* folder : {"/scenes", "/assets", "/assets/anim", "/audio/sfx"}) {
            const fs::path at = dir + folder;
            // Link targets are relative to the link's own folder, so this one resolves to itself
            // and cannot be opened, despite its sound file ending.
            fs::create_symlink("loop.wav", at / "loop.wav");             // itself
            fs::create_symlink("missing.json", at / "gone.scene.json");  // nothing
        }
        // Both folder links lead upwards: assets/here is assets itself, and assets/anim/up climbs
        // two levels to the content root. A walk that followed them would meet the same folders
        // again and again.
        fs::create_directory_symlink(".", dir + "/assets/here");
        fs::create_directory_symlink("../..", dir + "/assets/anim/up");
    }

    std::string dir;
};

TEST(HostileContent, FolderWalksReportLinkLoopsAndDanglingLinksAndGoOn) {
    Testing::HeadlessRun run;
    BadLinks content(run.dataDir);
    // A loader of its own on the bad folder, but with the run's log, so its messages can be read
    // there.
    Engine::Resources resources(content.dir, run.rt.log);
    std::vector<std::string> problems;
    ASSERT_NO_THROW(problems = Engine::CheckAllScenes(content.dir, &resources));
    // The system's own wording for the ELOOP error on Linux, so the comparison depends on the
    // platform.
    const std::string loop = ": cannot be read: Too many levels of symbolic links";
    const std::string gone = ": a link to nothing ('missing.json')";
    const std::string holds = ": links back to a folder that holds it; not followed";
    // The order is part of the check: scenes come before assets, and paths are sorted within each.
    // The good files add no entry, and neither do the links in audio/sfx, which lies outside the
    // two folders walked here.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "scenes/gone.scene.json" + gone,
                            "scenes/loop.wav" + loop,
                            "assets/anim/gone.scene.json" + gone,
                            "assets/anim/loop.wav" + loop,
                            "assets/anim/up" + holds,
                            "assets/gone.scene.json" + gone,
                            "assets/here" + holds,
                            "assets/loop.wav" + loop,
                        }));

    run.rt.log.Clear();
    std::vector<Engine::ClipPtr> clips = resources.LoadClipsIn("audio/sfx");
    // One clip is left: the bad links are skipped, and they do not stop tap.wav from loading.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->name, "tap");
    EXPECT_EQ(run.rt.log.Errors(), (std::vector<std::string>{
                                       "sound folder audio/sfx/gone.scene.json" + gone,
                                       "sound folder audio/sfx/loop.wav" + loop,
                                   }));
    // The log is not cleared before this second call, so a repeated report would raise the count
    // to 4.
    resources.LoadClipsIn("audio/sfx");
    EXPECT_EQ(run.rt.log.Errors().size(), 2u) << "a folder's problems are told once";
}

}  // namespace

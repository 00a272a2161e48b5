/*
 * Checks that scene fields naming data assets are filled from JSON files, that loaded animations
 * really play, and that bad references are reported with exact messages. FixtureRun plays a whole
 * fixture folder in a headless runtime; LoadProblems builds one small scene from text and returns
 * what its LoadContext collected; the checker tests go over a folder's scenes and asset files
 * without playing them. Problems are compared as whole lists, so their order counts and an extra
 * one fails the test. The last test loads a record type of its own to show that the loader is not
 * tied to animations.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneChecker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "yamble/anim/YAnimatorImage.h"

using namespace Yamble::Anim;
using Engine::Vec2;

namespace {

// Relative, so the tests must be started from the directory that contains tests/.
const std::string kFixtures = "tests/yamble/anim/animators/fixtures/";

// A file that can't be opened gives an empty string rather than an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A headless run over one of the fixture content folders.
class FixtureRun {
  public:
    explicit FixtureRun(const std::string& content)
        : dataDir(Testing::HeadlessRun::FreshDataDir()), rt(Settings(content)) {
        rt.log.SetEcho(false);
    }
    ~FixtureRun() {
        // With an error code, a failed removal is reported through ec instead of being thrown out
        // of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    Engine::Settings Settings(const std::string& content) const {
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.contentDir = kFixtures + content;
        return s;
    }
    // The path must exist in the active scene, as the result is dereferenced without a check.
    Engine::SceneObject& Find(const std::string& path) { return *rt.scenes.Active().Find(path); }

    // Declared before rt because Settings reads it while rt is being constructed.
    std::string dataDir;
    Engine::Runtime rt;
};

// Problems of one scene built from text over a fixture content folder.
std::vector<std::string> LoadProblems(const std::string& content, const std::string& scene,
                                      bool checkOnly) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources(kFixtures + content, log);
    Engine::LoadContext ctx("T.scene.json", &resources);
    ctx.checkOnly = checkOnly;
    // References are resolved in a second pass, once all objects exist. If no scene could be built
    // that pass is skipped, and the problems gathered so far are still returned.
    auto built = Engine::BuildScene("T", scene, ctx);
    if (built) Engine::ResolveRefs(ctx, built->RootPointers());
    return ctx.problems;
}

std::string BoxWith(const std::string& component) {
    // The object's name is why the expected scene problems contain "Box:".
    return R"({"format": 1, "objects": [{"name": "Box", "components": [)" + component + "]}]}";
}

TEST(DataAssets, SceneFieldsLoadSharedAssetsFromTheirFiles) {
    FixtureRun run("good");
    ASSERT_TRUE(run.rt.scenes.LoadSceneFromText(
        "Bounce", ReadFile(kFixtures + "good/scenes/Bounce.scene.json")));
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(run.rt.log.Errors().empty()) << run.rt.log.Errors().front();
    auto animators = run.Find("Canvas/Box").GetComponentsInChildren<YAnimatorImage>();
    ASSERT_EQ(animators.size(), 2u);
    const YAnimatorImage& bounce = *animators[0];
    ASSERT_EQ(bounce.animations.size(), 1u);
    ASSERT_TRUE(bounce.animations[0]);
    const std::vector<AnimStep>& steps = bounce.animations[0]->clips;
    ASSERT_EQ(steps.size(), 2u);
    // Stops here if a clip is missing, since the lines below dereference both.
    ASSERT_TRUE(steps[0].clip && steps[1].clip);
    EXPECT_EQ(steps[0].clip->type, FrameType::Position);
    EXPECT_EQ(steps[0].clip->frames[0].To(), (Vec2{100, 0}));
    EXPECT_FLOAT_EQ(steps[0].clip->frames[0].duration, 0.5f);
    EXPECT_EQ(steps[1].clip->frames[0].easing, Yamble::Tween::Easing::OutQuad);
    // One file, one record, whoever names it.
    EXPECT_EQ(bounce.spriteSource, animators[1]->spriteSource);
    ASSERT_TRUE(bounce.spriteSource && bounce.spriteSource->sources.size() == 1);
    ASSERT_TRUE(bounce.spriteSource->sources[0].sprite);
    EXPECT_EQ(bounce.spriteSource->sources[0].sprite->width, 64);
}

TEST(DataAssets, ThePlayerRunsTheAnimationsTheSceneNames) {
    FixtureRun run("good");
    ASSERT_TRUE(run.rt.scenes.LoadSceneFromText(
        "Bounce", ReadFile(kFixtures + "good/scenes/Bounce.scene.json")));
    Engine::SceneObject& box = run.Find("Canvas/Box");
    auto& image = *box.GetComponent<Engine::Image>();
    // Half of the 0.5 s position clip, so x is half of 100.
    run.rt.Frame(0.25f);
    EXPECT_FLOAT_EQ(box.rect.anchoredPosition.x, 50);
    // The sprite belongs to the second animation, which has not started.
    EXPECT_EQ(image.sprite, nullptr);
    // Brings the total to 1 s, by which time the position and the alpha have both reached their
    // final values.
    for (int i = 0; i < 3; ++i) run.rt.Frame(0.25f);
    EXPECT_FLOAT_EQ(box.rect.anchoredPosition.x, 100);
    EXPECT_FLOAT_EQ(image.color.a, 0);
    // "bounce" has ended; its end trigger plays "blink", which shows the source's sprite.
    run.rt.Frame(0.25f);
    ASSERT_NE(image.sprite, nullptr);
    EXPECT_EQ(image.sprite->width, 64);
    // The size comes from the source's entry, not from the sprite, which is 64 wide.
    EXPECT_EQ(box.rect.sizeDelta, (Vec2{16, 16}));
}

TEST(DataAssets, LoadingReportsBadReferencesAndBrokenAssetFiles) {
    struct Case {
        const char* content;
        std::string component;
        std::vector<std::string> problems;
    };
    // A bad reference is reported at the scene field that holds it.
    const std::string at = "T.scene.json: Box: YAnimatorRT.animations[0]: ";
    // A path that climbs out with "..", is absolute or has a backslash is refused as a bad path, a
    // different message from a well-formed path with no file. Null and "" both mean no asset and
    // are no problem. When the reference is good but the file behind it is faulty, the problem
    // names the asset file instead of the scene.
    const Case cases[] = {
        {"good",
         R"({"type": "YAnimatorRT", "animations": ["anim/missing"]})",
         {at + "no animation asset 'anim/missing'"}},
        {"good",
         R"({"type": "YAnimatorRT", "animations": ["../good/assets/anim/bounce"]})",
         {at + "bad asset path '../good/assets/anim/bounce'"}},
        {"good",
         R"({"type": "YAnimatorRT", "animations": ["/etc/passwd"]})",
         {at + "bad asset path '/etc/passwd'"}},
        {"good",
         R"({"type": "YAnimatorRT", "animations": ["anim\\bounce"]})",
         {at + "bad asset path 'anim\\bounce'"}},
        {"good",
         R"({"type": "YAnimatorRT", "animations": [7]})",
         {at + "wrong type, expected asset path"}},
        {"good", R"({"type": "YAnimatorRT", "animations": [null, ""]})", {}},
        {"broken",
         R"({"type": "YAnimatorRT", "animations": ["anim/steps"]})",
         {"assets/anim/steps.animation.json: animation: clips[0].clip: no clip asset 'anim/gone'",
          "assets/anim/steps.animation.json: animation: clips[0].repeat: wrong type, expected "
          "int"}},
        {"broken",
         R"({"type": "YAnimatorImage", "spriteSource": "anim/dots"})",
         {"assets/anim/dots.sprites.json: sprites: sources[0].size: wrong type, expected vector2 "
          "[x, y]",
          "assets/anim/dots.sprites.json: sprites: sources[0].sprite: no sprite 'sprites/none'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        EXPECT_EQ(LoadProblems(c.content, BoxWith(c.component), false), c.problems);
    }
}

TEST(DataAssets, TheCheckerReportsEveryProblemOfEveryAssetFile) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources(kFixtures + "broken", log);
    // Scene problems come first, then asset files in name order, so a new broken fixture needs its
    // line at the sorted place. Beyond wrong fields, a file is reported for a name without a kind,
    // an unknown kind, a format other than 1, or text that isn't JSON.
    const std::vector<std::string> expected = {
        "scenes/Uses.scene.json: Box: YAnimatorRT.animations[0]: no animation asset 'anim/missing'",
        "scenes/Uses.scene.json: Box: YAnimatorRT.animations[2]: wrong type, expected asset path",
        "scenes/Uses.scene.json: Box: YAnimatorImage.spriteSource: bad asset path "
        "'../good/assets/anim/dots'",
        "assets/anim/bad_fields.clip.json: clip: frames[0].duration: wrong type, expected float",
        "assets/anim/bad_fields.clip.json: clip: frames[0].ease: unknown field",
        "assets/anim/bad_fields.clip.json: clip: frames[0].to[1]: wrong type, expected float",
        "assets/anim/bad_fields.clip.json: clip: type: wrong type, expected int",
        "assets/anim/dots.sprites.json: sprites: sources[0].size: wrong type, expected vector2 [x, "
        "y]",
        "assets/anim/dots.sprites.json: sprites: sources[0].sprite: no sprite 'sprites/none'",
        "assets/anim/future.clip.json: clip: format: unsupported format (expected 1)",
        "assets/anim/nokind.json: not a data asset name (expected <path>.<kind>.json)",
        "assets/anim/not_json.clip.json: clip: not valid JSON",
        "assets/anim/odd.thing.json: unknown data asset kind 'thing'",
        "assets/anim/steps.animation.json: animation: clips[0].clip: no clip asset 'anim/gone'",
        "assets/anim/steps.animation.json: animation: clips[0].repeat: wrong type, expected int",
    };
    EXPECT_EQ(Engine::CheckAllScenes(kFixtures + "broken", &resources), expected);
}

TEST(DataAssets, TheCheckerPassesCleanAssets) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources(kFixtures + "good", log);
    // Each problem becomes its own failure, so a broken fixture shows its full list at once.
    for (const std::string& p : Engine::CheckAllScenes(kFixtures + "good", &resources))
        ADD_FAILURE() << p;
}

// Any record with a Describe and a file kind is an asset; this one names another of its kind.
struct Node {
    // Becomes part of the file name: "graph/loop" is read from assets/graph/loop.node.json.
    static constexpr const char* kAssetKind = "node";
    std::string label;
    Engine::AssetPtr<Node> next;

    template <class F>
    static void Describe(F& f) {
        f.Field("label", &Node::label);
        f.Field("next", &Node::next);
    }
};

TEST(DataAssets, AnyRecordTypeLoadsAndCircularReferencesAreCaught) {
    struct Case {
        const char* path;
        std::vector<std::string> labels;  // along the chain
        std::vector<std::string> problems;
    };
    // A reference that would close a circle is left null and reported in the file that holds it.
    // "loop" names itself, so only its own label is reached; "first" leads to "second", whose link
    // back to "first" is the one that is cut.
    const Case cases[] = {
        {"graph/head", {"head", "tail"}, {}},
        {"graph/loop",
         {"loop"},
         {"assets/graph/loop.node.json: node: next: circular reference to asset 'graph/loop'"}},
        {"graph/first",
         {"first", "second"},
         {"assets/graph/second.node.json: node: next: circular reference to asset 'graph/first'"}},
    };
    Engine::Log log;
    log.SetEcho(false);
    // Shared by all cases, while each case has its own LoadContext, so problems don't mix.
    Engine::Resources resources(kFixtures + "records", log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Engine::LoadContext ctx("T.scene.json", &resources);
        Engine::AssetPtr<Node> node = Engine::DataAssets::Load<Node>(c.path, ctx);
        std::vector<std::string> labels;
        // This walk ends only because circular links were left null.
        for (const Node* n = node.get(); n; n = n->next.get()) labels.push_back(n->label);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(ctx.problems, c.problems);
    }
}

}  // namespace

// Damaged scene files, object templates and materials: every problem is reported in the
// "file: object path: field: problem" form, nothing throws, a file that is not a scene leaves
// the current scene in place, and whatever did load can be cloned and run.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "HeadlessRun.h"
#include "JsonDamage.h"
#include "RobustnessRig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Templates.h"

using Robustness::DamagesOf;
using Robustness::IsWellFormedProblem;

namespace {

// Shared by all shipped files, so the run stays short as content grows.
constexpr std::size_t kSceneBudget = 600;
// Shared by all templates and scene roots together, while the material budget below goes to a
// single file.
constexpr std::size_t kTemplateBudget = 300;
constexpr std::size_t kMaterialBudget = 400;

// A refusal names the scene and no object path, so it could not pass IsWellFormedProblem and is
// recognised by its wording.
bool IsSceneRefusal(const std::string& line) {
    return line.starts_with("scene '") && line.ends_with("was not loaded; the current scene stays");
}

// Gives the same damaged text to the checker and then to the loader. Whether the load succeeds or
// not, there is an active scene afterwards, and it has to survive being cloned and run.
void CheckAndLoad(Testing::HeadlessRun& run, const std::string& file, const Robustness::Damage& d) {
    SCOPED_TRACE(file + " with " + d.label);
    std::vector<std::string> problems;
    ASSERT_NO_THROW(problems = Engine::CheckSceneText(file, d.text, &run.rt.resources));
    for (const std::string& p : problems) EXPECT_TRUE(IsWellFormedProblem(p, file)) << p;

    // Two stems take off both endings: scenes/Menu.scene.json becomes Menu.scene and then Menu.
    // The loader's messages therefore start with Menu.scene.json, while the checker's start with
    // the whole path it was given.
    const std::string name = std::filesystem::path(file).stem().stem().string();
    // Kept for its address only; after a successful load the scene behind it may be gone.
    const Engine::Scene* before = &run.rt.scenes.Active();
    run.rt.log.Clear();
    bool loaded = false;
    ASSERT_NO_THROW(loaded = run.Load(name, d.text));
    if (!loaded) {
        EXPECT_EQ(&run.rt.scenes.Active(), before);
    }
    for (const std::string& e : run.rt.log.Errors())
        EXPECT_TRUE(IsWellFormedProblem(e, name + ".scene.json") || IsSceneRefusal(e)) << e;
    ASSERT_NO_THROW(Robustness::CloneRootsAndRun(run));
}

}  // namespace

TEST(SceneDamage, ShippedScenesReportEveryDamageAndStillRun) {
    const auto files = Robustness::ShippedFiles("scenes", ".scene.json");
    ASSERT_FALSE(files.empty());
    Testing::HeadlessRun run;
    for (const std::string& file : files) {
        const std::string text = Robustness::ReadText("content/" + file);
        // The intact file must give no problems first, or its own would be mistaken for the effect
        // of the damage.
        EXPECT_TRUE(Engine::CheckSceneText(file, text, &run.rt.resources).empty()) << file;
        // With 7 files each gets 600 / 7 + 1 = 86 cases. The added one keeps the share above zero
        // when there are more files than budget.
        for (const auto& d : DamagesOf(text, kSceneBudget / files.size() + 1))
            CheckAndLoad(run, file, d);
    }
}

// Each root object of each shipped scene, and each shipped template, read as a template file.
TEST(SceneDamage, DamagedTemplatesAreReportedAndCloneSafely) {
    Testing::HeadlessRun run;
    Robustness::ScratchContent content(run.dataDir);
    std::vector<std::string> originals;
    for (const std::string& file : Robustness::ShippedFiles("", ".object.json"))
        originals.push_back(Robustness::ReadText("content/" + file));
    for (const std::string& file : Robustness::ShippedFiles("scenes", ".scene.json")) {
        const auto scene = nlohmann::json::parse(Robustness::ReadText("content/" + file));
        for (const auto& root : scene["objects"]) originals.push_back(root.dump());
    }
    ASSERT_FALSE(originals.empty());

    // Looks in the scratch folder, where the damaged template is written, and not where the run's
    // own resources look.
    Engine::Resources resources(content.Dir(), run.rt.log);
    Engine::SceneObject& parent = run.rt.scenes.Active().CreateRoot("Parent");
    // The messages are expected to start with this full path, while Write takes it relative to the
    // content folder and Load also without its ending.
    const std::string file = content.Dir() + "/templates/damaged.object.json";
    for (const std::string& original : originals)
        for (const auto& d : DamagesOf(original, kTemplateBudget / originals.size() + 1)) {
            SCOPED_TRACE(d.label);
            content.Write("templates/damaged.object.json", d.text);
            run.rt.log.Clear();
            // Made anew for each case, because the name stays the same while the file changes, and
            // a template kept from an earlier case would hide the new damage.
            Engine::Templates templates(resources, run.rt.log);
            const Engine::SceneObject* made = nullptr;
            ASSERT_NO_THROW(made = templates.Load("templates/damaged"));
            for (const std::string& e : run.rt.log.Errors())
                EXPECT_TRUE(IsWellFormedProblem(e, file)) << e;
            // Null is a fair answer to a damaged template; there is then nothing to clone.
            if (made) {
                ASSERT_NO_THROW(Engine::Instantiate(*made, &parent));
            }
            run.Frames(1);
        }
}

TEST(SceneDamage, DamagedMaterialsAreLoggedAndSkipped) {
    Testing::HeadlessRun run;
    const std::string file = run.dataDir + "/materials.json";
    for (const auto& d :
         DamagesOf(Robustness::ReadText("content/materials.json"), kMaterialBudget)) {
        SCOPED_TRACE(d.label);
        Robustness::WriteText(file, d.text);
        // Log and renderer are new for each case, so neither errors nor materials carry over from
        // the last one.
        Engine::Log log;
        log.SetEcho(false);
        Engine::Renderer renderer;
        renderer.log = &log;
        ASSERT_NO_THROW(renderer.LoadMaterials(file));
        // Only the file prefix is asked for here, not the object path that scene problems must
        // have.
        for (const std::string& e : log.Errors()) EXPECT_TRUE(e.starts_with(file + ": ")) << e;
        for (const char* name : {"tint_warm", "glow", "shimmer"}) {
            // Damage may cost a material altogether, but one that is kept must hold finite
            // numbers, not the infinity that narrowing 1e300 to a float can give.
            if (const Engine::Material* m = renderer.FindMaterial(name)) {
                EXPECT_TRUE(std::isfinite(m->shimmer) && std::isfinite(m->shimmerSpeed)) << name;
            }
        }
    }
}

// A hierarchy nested thousands deep overflowed the stack while building; it is cut at the limit.
TEST(SceneDamage, HierarchyNestedTooDeepIsCutAtTheLimit) {
    // Each level opens an object and its children array, and the second loop closes both, so the
    // text is valid JSON and depth is its only problem.
    const int levels = 20000;
    std::string text = R"({"format": 1, "objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "a", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    text += "]}";

    Testing::HeadlessRun run;
    const auto problems = Engine::CheckSceneText("scenes/Deep.scene.json", text, &run.rt.resources);
    // One problem for the whole branch that is left out, not one for each of the thousands of
    // levels in it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].ends_with("children: nested deeper than 100 objects, left out"))
        << problems[0];

    ASSERT_TRUE(run.Load("Deep", text));
    int depth = 0;
    // Each level has a single child, so following the first one measures the whole hierarchy.
    for (const Engine::SceneObject* o = run.rt.scenes.Active().Roots().front().get(); o;
         o = o->ChildCount() ? o->Child(0) : nullptr)
        ++depth;
    // The loop counts the root as well, hence one more than the limit.
    EXPECT_EQ(depth, Engine::kMaxObjectDepth + 1);
    run.Frames(2);
}

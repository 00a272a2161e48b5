// Scene entries that name an object template file: each is a copy of the template's object,
// built with the scene; the scene checker reports a template's own problems once, from its
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"

using Engine::Ref;
using Engine::SceneObject;

namespace {

// One reference to follow and a count of Awake calls, which is enough to see whether a copy was
// wired to its own children and woken once.
struct Link : Engine::Component {
    Ref<SceneObject> target;
    int woken = 0;
    void Awake() override { ++woken; }
    template <class F>
    static void Describe(F& f) {
        f.Field("target", &Link::target);
    }
};

// A run whose content folder holds the fixture templates and scenes.
class TemplateEntryTest : public testing::Test {
  protected:
    // Static because it runs while rt is being initialized, before the fixture is complete. The
    // files are on disk before the runtime is built from the returned settings.
    static Engine::Settings Settings(const std::string& dataDir) {
        const std::string content = dataDir + "/content";
        std::filesystem::create_directories(content + "/objects");
        std::filesystem::create_directories(content + "/scenes");
        // The reference starts at the template's own root, so it can be resolved inside each copy
        // wherever that copy ends up.
        Write(content, "objects/Star.object.json", R"({ "name": "Star",
            "components": [{ "type": "TestTemplateLink", "target": "@Star/Glow" }],
            "children": [{ "name": "Glow" }] })");
        // Link describes no field "targt", so this template carries exactly one problem of its
        // own.
        Write(content, "objects/Bad.object.json",
              R"({ "name": "Bad", "components": [{ "type": "TestTemplateLink", "targt": 1 }] })");
        // Names itself as its child, the shortest possible cycle.
        Write(content, "objects/Loop.object.json",
              R"({ "name": "Loop", "children": [{ "template": "objects/Loop" }] })");
        // The file exists, but its root is an entry for a template that does not. The problem
        // therefore belongs to this file and not to a scene that uses it.
        Write(content, "objects/Alias.object.json", R"({ "template": "objects/None" })");
        Write(content, "materials.json", R"({"materials": {}})");
        Engine::Settings s = Testing::HeadlessSettings(dataDir);
        s.contentDir = content;
        return s;
    }
    // The folder must already exist: an ofstream does not create it, and a failed open goes
    // unnoticed here. The temporary stream closes at the end of the statement, so the text can be
    // read right after.
    static void Write(const std::string& content, const std::string& path,
                      const std::string& text) {
        std::ofstream(content + "/" + path) << text;
    }
    // The runtime already exists by now. The type only has to be registered before a test loads or
    // checks text that names it.
    void SetUp() override {
        Engine::ComponentTypes::Register<Link>("TestTemplateLink");
        rt.log.SetEcho(false);
    }
    // Fixture members are destroyed after TearDown, so the folder goes while rt still exists.
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    // Checks the text without loading it into rt. The resources are passed along so that entries
    // can be followed into their template files.
    std::vector<std::string> Check(const std::string& sceneText) {
        return Engine::CheckSceneText("T.scene.json", sceneText, &rt.resources);
    }

    // Must stay above rt, whose initializer reads it.
    std::string dataDir = Testing::HeadlessRun::FreshDataDir();
    Engine::Runtime rt{Settings(dataDir)};
};

}  // namespace

TEST_F(TemplateEntryTest, EachEntryIsAWokenCopyWhoseReferencesStayInsideIt) {
    // One copy at the top, one below Holder, and a User outside both that points into a copy.
    ASSERT_TRUE(rt.scenes.LoadSceneFromText("T", R"({"format": 1, "objects": [
      { "template": "objects/Star" },
      { "name": "Holder", "children": [{ "template": "objects/Star" }] },
      { "name": "User", "components": [{ "type": "TestTemplateLink", "target": "@Star/Glow" }] } ]})"));
    // A load can succeed and still have reported bad entries, so the log is checked separately.
    for (const std::string& e : rt.log.Errors()) ADD_FAILURE() << e;
    Engine::Scene& scene = rt.scenes.Active();
    SceneObject* root = scene.Find("Star");
    SceneObject* nested = scene.Find("Holder/Star");
    ASSERT_TRUE(root && nested);
    for (SceneObject* copy : {root, nested}) {
        Link* link = copy->GetComponent<Link>();
        ASSERT_NE(link, nullptr);
        // Both copies come from the same "@Star/Glow", yet each must reach its own Glow. The
        // nested copy must not end up at the one in the top-level Star.
        EXPECT_EQ(link->target.Get(), copy->Find("Glow"));
        EXPECT_EQ(link->woken, 1);
    }
    // In the scene's own text the path starts at the top of the scene, so User gets the root copy
    // and not the one under Holder.
    EXPECT_EQ(scene.Find("User")->GetComponent<Link>()->target.Get(), root->Find("Glow"));
    // Glow appears only in the template file, so the checker has to look inside the template to
    // accept this reference.
    EXPECT_TRUE(Check(R"({"format": 1, "objects": [{ "template": "objects/Star" },
      { "name": "User", "components": [{ "type": "TestTemplateLink", "target": "@Star/Glow" }] } ]})")
                    .empty());
}

TEST_F(TemplateEntryTest, BadEntriesAreReportedAndTheRestOfTheSceneLoads) {
    // The prefix shows where a problem lies. A bad entry is reported against T.scene.json, but
    // Alias and Loop are found, and what is wrong inside them is reported against their own files.
    const struct {
        const char* entry;
        const char* problem;
    } cases[] = {
        {R"({ "template": "objects/None" })",
         "T.scene.json: (scene): template: object template not found: objects/None"},
        {R"({ "template": 7 })",
         "T.scene.json: (scene): template: wrong type, expected an object template path"},
        {R"({ "template": "objects/Star", "name": "Renamed" })",
         "T.scene.json: (scene): name: unknown field (an entry that names a template takes "
         "nothing else)"},
        {R"({ "template": "../outside" })",
         "T.scene.json: (scene): template: object template not found: ../outside"},
        {R"({ "template": "objects/Alias" })",
         "objects/Alias.object.json: (scene): template: object template not found: objects/None"},
        {R"({ "template": "objects/Loop" })",
         "objects/Loop.object.json: Loop: template: template cycle: objects/Loop contains itself, "
         "left out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // "After" follows the bad entry, so finding it proves that loading went on past the
        // problem.
        const std::string text =
            std::string(R"({"format": 1, "objects": [)") + c.entry + R"(, { "name": "After" }]})";
        rt.log.Clear();
        // A bad entry does not fail the load; it is only logged.
        ASSERT_TRUE(rt.scenes.LoadSceneFromText("T", text));
        EXPECT_TRUE(rt.log.Contains(c.problem)) << rt.log.Errors().front();
        EXPECT_NE(rt.scenes.Active().Find("After"), nullptr);
    }
}

TEST_F(TemplateEntryTest, TheCheckerReportsATemplatesProblemsOnceFromItsFile) {
    // Scene files are written by this test alone. Both scenes use Bad, which could tempt a checker
    // to report it twice.
    Write(rt.settings.contentDir, "scenes/A.scene.json",
          R"({"format": 1, "objects": [{ "template": "objects/Bad" }]})");
    Write(
        rt.settings.contentDir, "scenes/B.scene.json",
        R"({"format": 1, "objects": [{ "template": "objects/Bad" }, { "template": "objects/Gone" }]})");
    const std::vector<std::string> problems =
        Engine::CheckAllScenes(rt.settings.contentDir, &rt.resources);
    // Scene problems come first, then those of the templates. Scene A adds no line, since its only
    // fault is inside Bad, which is listed once for both scenes. Gone is the fault of B's entry.
    // Alias and Loop are listed although no scene uses them.
    const std::vector<std::string> expected = {
        "scenes/B.scene.json: (scene): template: object template not found: objects/Gone",
        "objects/Alias.object.json: (scene): template: object template not found: objects/None",
        "objects/Bad.object.json: Bad: TestTemplateLink.targt: unknown field",
        "objects/Loop.object.json: Loop: template: template cycle: objects/Loop contains itself, "
        "left out",
    };
    EXPECT_EQ(problems, expected);
}

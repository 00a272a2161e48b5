/*
 * Feeds scene text to a headless engine and checks what comes out: typed fields, rects and
 * references, what a clone copies, how a bad file is refused and which objects outlive a scene
 * change. The fixture registers Probe as "TestProbe" before each of its tests, because kScene
 * names that type. Those tests load kScene through the run and look objects up by path in the
 * active scene. The SceneChecker tests work without a running engine and judge the list of
 * problems the checker returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/Clone.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneChecker.h"
#include "engine/ui/Image.h"

using Engine::Ref;
using Engine::SceneObject;

namespace {

// A piece with one field of each kind the loader handles.
struct Probe : Engine::Component {
    int count = 0;
    float speed = 1;
    std::string label;
    Engine::Vec2 offset;
    Engine::Color tint;
    Ref<SceneObject> target;
    Ref<Engine::Image> image;
    std::vector<Ref<SceneObject>> list;
    int runtimeState = 0;  // not a designer field: clones start fresh
    // Counts Awake calls, so a test can tell once from never or twice. It is not described either,
    // so a clone counts its own from 0.
    int woken = 0;

    void Awake() override { ++woken; }

    // Pairs each JSON key with the member it fills. A member left out here is neither read from
    // the file nor copied by a clone.
    template <class F>
    static void Describe(F& f) {
        f.Field("count", &Probe::count);
        f.Field("speed", &Probe::speed);
        f.Field("label", &Probe::label);
        f.Field("offset", &Probe::offset);
        f.Field("tint", &Probe::tint);
        f.Field("target", &Probe::target);
        f.Field("image", &Probe::image);
        f.Field("list", &Probe::list);
    }
};

// The probe refers both to its own child Part and to Outside, so a single clone shows an inner and
// an outer reference. The null in the list must keep its place.
const char* kScene = R"({
  "format": 1,
  "objects": [
    { "name": "Outside", "components": [{ "type": "Image" }] },
    { "name": "Template", "active": false,
      "rect": { "anchoredPosition": [5, 6], "rotation": 30, "scale": [2, 3] },
      "components": [{ "type": "TestProbe", "count": 3, "speed": 2.5, "label": "hi",
                       "offset": [1, 2], "tint": "#ff000080",
                       "target": "@Template/Part", "image": "@Outside",
                       "list": ["@Template/Part", "@Outside", null] }],
      "children": [{ "name": "Part", "components": [{ "type": "Image" }] }] }
  ]
})";

// A file that cannot be opened gives an empty string and no error of its own. The path is
// relative, so the tests depend on the working directory.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

class SceneFileTest : public testing::Test {
  protected:
    // Must come before any Load of kScene. It runs for each test of the fixture, so the same name
    // may be registered repeatedly in one process.
    void SetUp() override { Engine::ComponentTypes::Register<Probe>("TestProbe"); }
    Testing::HeadlessRun run;
};

TEST_F(SceneFileTest, LoadsFieldsRectsAndReferences) {
    ASSERT_TRUE(run.Load("Probe", kScene));
    auto& scene = run.rt.scenes.Active();
    SceneObject* tpl = scene.Find("Template");
    ASSERT_NE(tpl, nullptr);
    auto* p = tpl->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->label, "hi");
    EXPECT_EQ(p->offset, (Engine::Vec2{1, 2}));
    // The last two digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->target.Get(), scene.Find("Template/Part"));
    EXPECT_EQ(p->image.Get(), scene.Find("Outside")->GetComponent<Engine::Image>());
    ASSERT_EQ(p->list.size(), 3u);
    EXPECT_FALSE(p->list[2]);
    EXPECT_FALSE(tpl->ActiveSelf());
    EXPECT_EQ(tpl->rect.localScale.y, 3);
    // Awake has run once although Template is inactive in the file.
    EXPECT_EQ(p->woken, 1);
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

TEST_F(SceneFileTest, ACloneCopiesDesignerValuesAndRemapsInternalReferences) {
    ASSERT_TRUE(run.Load("Probe", kScene));
    auto& scene = run.rt.scenes.Active();
    SceneObject* tpl = scene.Find("Template");
    tpl->GetComponent<Probe>()->runtimeState = 99;
    tpl->GetComponent<Probe>()->count = 7;  // current values, not the file's

    SceneObject& copy = Engine::Instantiate(*tpl, nullptr);
    auto* p = copy.GetComponent<Probe>();
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->runtimeState, 0);
    EXPECT_EQ(p->woken, 1);
    EXPECT_EQ(p->target.Get(), copy.Find("Part"));  // inside: remapped
    EXPECT_EQ(p->list[0].Get(), copy.Find("Part"));
    EXPECT_EQ(p->image.Get(),
              scene.Find("Outside")->GetComponent<Engine::Image>());  // outside: kept
    EXPECT_EQ(copy.rect.anchoredPosition, (Engine::Vec2{5, 6}));
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(SceneFileTest, ABrokenFileKeepsTheCurrentSceneAndSaysWhy) {
    ASSERT_TRUE(run.Load("Probe", kScene));
    // The first text stops inside the array. The others are valid JSON whose format is a string,
    // absent or 2, and all three get the same message.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{ \"format\": 1, \"objects\": [ ", "Broken.scene.json: (scene): not valid JSON"},
        {R"({ "format": "1", "objects": [] })",
         "Broken.scene.json: (scene): format: unsupported format"},
        {R"({ "objects": [] })", "Broken.scene.json: (scene): format: unsupported format"},
        {R"({ "format": 2, "objects": [] })",
         "Broken.scene.json: (scene): format: unsupported format"},
    };
    for (const auto& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check below.
        run.rt.log.Clear();
        EXPECT_FALSE(run.Load("Broken", c.text)) << c.text;
        EXPECT_EQ(run.rt.scenes.Active().Name(), "Probe") << c.text;
        EXPECT_TRUE(run.rt.log.Contains(c.message)) << c.text;
    }
}

TEST_F(SceneFileTest, SceneLoadsReportAndPersistentObjectsSurvive) {
    std::vector<std::string> loaded;
    // Added before the first load, so both names are recorded in order.
    run.rt.scenes.OnSceneLoaded.Add([&](Engine::Scene& s) { loaded.push_back(s.Name()); });
    ASSERT_TRUE(run.Load("Probe", kScene));
    SceneObject* keep = run.rt.scenes.Active().Find("Outside");
    // A Ref turns false once its object is gone, which the raw pointer could not show.
    Ref<SceneObject> kept(keep), gone(run.rt.scenes.Active().Find("Template"));
    // Has to happen before the next load, which takes the unmarked objects of the old scene with
    // it.
    run.rt.scenes.MarkPersistent(*keep);
    ASSERT_TRUE(run.Load("Second", R"({"format": 1, "objects": [{"name": "Only"}]})"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Probe", "Second"}));
}

TEST(SceneChecker, ReportsEveryKindOfProblemWithItsObjectPath) {
    auto problems = Engine::CheckSceneText(
        "broken.scene.json", ReadFile("tests/e2e/fixtures/broken_content/scenes/Broken.scene.json"),
        nullptr);
    // Compared as a whole, so order and count matter too. The prefix is the name passed in, not
    // the path the text was read from.
    const std::vector<std::string> expected = {
        "broken.scene.json: Canvas/Ghost: NoSuchComponent: unknown component type",
        "broken.scene.json: Canvas/Panel/Logo: Image.fillAmoun: unknown field",
        "broken.scene.json: Canvas/Panel/Logo: Image.raycastTarget: wrong type, expected bool",
        "broken.scene.json: Canvas/Panel/Engine: NoxEngine.m_systemTemplates[0]: broken reference "
        "'@Canvas/Missing': no such object",
    };
    EXPECT_EQ(problems, expected);
}

TEST(SceneChecker, EveryShippedSceneIsClean) {
    Engine::Log log;
    log.SetEcho(false);
    Engine::Resources resources("content", log);
    auto problems = Engine::CheckAllScenes("content", &resources);
    // One failure per problem, so a single run lists them all.
    for (auto& p : problems) ADD_FAILURE() << p;
}

/*
 * Loads object templates from files and checks that a path keeps giving the same object, that
 * clones carry its values, and that an unusable path gives null and is logged only the first time.
 * The fixture writes the files, loads through its own Templates object and clones into the run's
 * active scene, with all messages going to the run's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessRun.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"

namespace {

// A content folder of its own, so the fixture templates sit next to nothing else.
class TemplatesTest : public testing::Test {
  protected:
    // The body runs after the members are built, so the files appear once templates exists but
    // before any test calls Load.
    TemplatesTest() {
        std::filesystem::create_directories(dir + "/templates");
        Write("templates/star.object.json", R"({
            "name": "Star", "active": false,
            "components": [ { "type": "Image", "color": "#ff0000" } ],
            "children": [ { "name": "Glow", "components": [ { "type": "Image" } ] } ] })");
        Write("templates/broken.object.json", "[1, 2");
    }
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(dir + "/" + path) << text;
    }

    // The order matters: dir needs run, resources needs dir and the log, and templates needs
    // resources.
    Testing::HeadlessRun run;
    std::string dir = run.dataDir + "/content";
    Engine::Resources resources{dir, run.rt.log};
    Engine::Templates templates{resources, run.rt.log};
};

}  // namespace

TEST_F(TemplatesTest, ATemplateIsReadOnceAndClonesKeepItsValues) {
    const Engine::SceneObject* star = templates.Load("templates/star");
    ASSERT_NE(star, nullptr);
    // The same pointer, not just an equal object.
    EXPECT_EQ(templates.Load("templates/star"), star);
    EXPECT_FALSE(star->ActiveInHierarchy());  // never live itself

    Engine::SceneObject& root = run.rt.scenes.Active().CreateRoot("Root");
    Engine::SceneObject& copy = Engine::Instantiate(*star, &root);
    EXPECT_EQ(copy.name, "Star");
    EXPECT_FALSE(copy.ActiveSelf());  // the template's own flag is copied
    ASSERT_NE(copy.GetComponent<Engine::Image>(), nullptr);
    // A colour without alpha digits is opaque.
    EXPECT_EQ(copy.GetComponent<Engine::Image>()->color, (Engine::Color{1, 0, 0, 1}));
    EXPECT_NE(copy.Find("Glow"), nullptr);
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

TEST_F(TemplatesTest, MissingBrokenOrEscapingTemplatesAreReportedOnceAndYieldNothing) {
    const struct {
        const char* path;
        const char* message;
        std::size_t lines;  // on the first load; the second is silent
    } cases[] = {
        {"templates/none", "object template not found: templates/none", 1},
        {"templates/broken", "not an object template", 1},
        {"../outside", "must stay inside the content folder", 2},
    };
    for (const auto& c : cases) {
        run.rt.log.Clear();
        EXPECT_EQ(templates.Load(c.path), nullptr) << c.path;
        EXPECT_EQ(templates.Load(c.path), nullptr) << c.path;
        EXPECT_TRUE(run.rt.log.Contains(c.message)) << c.path;
        // Counted after both loads, so a second report would show: "../outside" must stay at 2
        // lines and not reach 4.
        EXPECT_EQ(run.rt.log.Errors().size(), c.lines) << c.path;
    }
}

// The root that takes the canvas's scale at creation, before the first frame has run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "yamble/twodee/ScreenRun.h"

using Engine::Vec3;

namespace {

// A canvas scaled to the screen (or fixed), a world root that should match it, and an
// untouched root for a fitter that names no canvas.
std::string Scene(const std::string& canvasComponents, const std::string& fitter) {
    return R"({ "format": 1, "objects": [
      { "name": "Canvas", "rect": { "scale": [0.5, 0.75] }, "components": [)" +
           canvasComponents + R"(] },
      { "name": "World", "rect": { "scale": [1, 1] } },
      { "name": "Fitter", "components": [)" +
           fitter + R"(] } ] })";
}

const std::string kFitter =
    R"({ "type": "YScaleFitCanvas", "canvasObject": "@Canvas", "rootObject": "@World" })";

}  // namespace

TEST(YScaleFitCanvas, TheRootTakesTheCanvasScaleAtCreation) {
    struct Case {
        const char* name;
        int width, height;
        std::string canvas;
        Vec3 expected;
    };
    const std::string scaler = R"({ "type": "Canvas" }, { "type": "CanvasScaler" })";
    const Case cases[] = {
        {"reference screen", 1136, 640, scaler, {1, 1, 1}},
        {"twice the reference", 2272, 1280, scaler, {2, 2, 1}},
        {"4:3 matching width", 1024, 768, scaler, {1024.0f / 1136, 1024.0f / 1136, 1}},
        {"a canvas without a scaler", 2272, 1280, R"({ "type": "Canvas" })", {0.5f, 0.75f, 1}},
    };
    for (const Case& c : cases) {
        Testing::ScreenRun run(c.width, c.height);
        ASSERT_TRUE(run.Load(Scene(c.canvas, kFitter))) << c.name;
        const Vec3 got = run.Find("World").rect.localScale;
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.name;
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.name;
        run.Frames(1);  // and it is the scale the canvas is then laid out with
        EXPECT_NEAR(run.Find("Canvas").rect.localScale.x, got.x, 1e-5f) << c.name;
    }
}

TEST(YScaleFitCanvas, MissingReferencesLeaveTheRootAlone) {
    struct Case {
        const char* name;
        std::string fitter;
        const char* logged;
    };
    const Case cases[] = {
        {"no canvas", R"({ "type": "YScaleFitCanvas", "rootObject": "@World" })", nullptr},
        {"no root", R"({ "type": "YScaleFitCanvas", "canvasObject": "@Canvas" })",
         "Fitter (YScaleFitCanvas): no root object to give the canvas scale"},
    };
    for (const Case& c : cases) {
        Testing::ScreenRun run(2272, 1280);
        ASSERT_TRUE(
            run.Load(Scene(R"({ "type": "Canvas" }, { "type": "CanvasScaler" })", c.fitter)))
            << c.name;
        EXPECT_EQ(run.Find("World").rect.localScale, (Vec3{1, 1, 1})) << c.name;
        if (c.logged) {
            EXPECT_TRUE(run.rt.log.Contains(c.logged)) << c.name;
        }
    }
}

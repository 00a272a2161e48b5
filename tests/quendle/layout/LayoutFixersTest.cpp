// The layout fixers on screens of different shapes: what each scale becomes after the
// fixer has acted, and that bad designer data is reported and left alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "quendle/layout/QDFitToParent.h"
#include "yamble/twodee/ScreenRun.h"

using Engine::ScreenMatchMode;
using Engine::Vec2;

namespace {

// The object's own scale on x and y, without that of its parents; LossyScale is the one that
// includes them.
Vec2 ScaleOf(Testing::ScreenRun& run, const std::string& path) {
    return run.Find(path).rect.localScale.xy();
}

// The tolerance absorbs float rounding in quotients such as 1024 / 1136. `what` tells which case
// of a loop failed.
void ExpectScale(Vec2 got, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(got.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-4f) << what;
}

// A root canvas matched on height, the way a landscape layout is usually designed.
std::string CanvasScene(const std::string& children, const std::string& canvasExtra = "") {
    // `canvasExtra` goes straight behind the scaler in the component list, so it must bring its
    // own leading comma. Matching fully on height makes the canvas scale the screen height / 640,
    // whatever the width.
    return R"({ "format": 1, "objects": [
      { "name": "Canvas", "components": [{ "type": "Canvas" },
          { "type": "CanvasScaler", "matchWidthOrHeight": 1 })" +
           canvasExtra + R"(],
        "children": [)" +
           children + R"(] } ] })";
}

}  // namespace

TEST(QDCanvasMatchAdjuster, SquarishScreensExpandTheCanvasWiderOnesKeepTheDesign) {
    struct Case {
        int width, height;
        ScreenMatchMode mode;
        float canvasScale;  // after the first frame's layout
    };
    // Expand takes the smaller of the two ratios: at 1024x768 the width gives 1024 / 1136 = 0.901
    // and the height 768 / 640 = 1.2, so 0.901 wins. The 1350x1000 case sits on the limit itself
    // and must keep the design's mode, so only ratios below 1.35 switch.
    const Case cases[] = {
        {1024, 768, ScreenMatchMode::Expand, 1024.0f / 1136},  // 4:3, 1.333
        {768, 1024, ScreenMatchMode::Expand, 768.0f / 1136},   // the same tablet upright
        {1350, 1000, ScreenMatchMode::MatchWidthOrHeight, 1000.0f / 640},  // exactly 1.35
        {1136, 640, ScreenMatchMode::MatchWidthOrHeight, 1},               // 16:9, 1.775
        {1920, 1080, ScreenMatchMode::MatchWidthOrHeight, 1080.0f / 640},
    };
    const std::string adjuster =
        R"(, { "type": "QDCanvasMatchAdjuster", "canvasFitter": "@Canvas" })";
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        Testing::ScreenRun run(c.width, c.height);
        ASSERT_TRUE(run.Load(CanvasScene("", adjuster))) << name;
        auto* scaler = run.Find("Canvas").GetComponent<Engine::CanvasScaler>();
        // Checked before any frame: the mode is already switched when loading ends, in time for
        // the first layout. The scale that follows from it can be read only after that frame.
        EXPECT_EQ(scaler->screenMatchMode, c.mode) << name;
        run.Frames(1);
        EXPECT_NEAR(ScaleOf(run, "Canvas").x, c.canvasScale, 1e-4f) << name;
    }
}

TEST(QDCanvasMatchAdjuster, AMissingFitterIsReported) {
    Testing::ScreenRun run(1024, 768);
    ASSERT_TRUE(run.Load(R"({ "format": 1, "objects": [
        { "name": "Adjuster", "components": [{ "type": "QDCanvasMatchAdjuster" }] } ] })"));
    // The scene still loads without the reference, and the report is there before a frame has run.
    EXPECT_TRUE(run.rt.log.Contains("Adjuster (QDCanvasMatchAdjuster): no canvasFitter to adjust"));
}

TEST(QDAspectScaler, ScalesByItsOwnWidthAgainstTheReference) {
    struct Case {
        int width, height;
        const char* rect;
        float referenceWidth;
        float expected;
    };
    // Stretched over the canvas its width is the canvas's: screen width / (screen height / 640).
    const char* stretched = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";
    // At 1024x768 the canvas scale is 768 / 640 = 1.2, so the panel is 1024 / 1.2 = 853.3 wide and
    // scales to 853.3 / 1136 = 0.751. At 2560x1080 it comes to about 1.335, so the scaler enlarges
    // as well as shrinks. The last panel has a fixed width of 300 against 600, which shows that
    // its own width counts and not the canvas's.
    const Case cases[] = {
        {1136, 640, stretched, 1136, 1},
        {1024, 768, stretched, 1136, (1024 / 1.2f) / 1136},
        {2560, 1080, stretched, 1136, (2560 / (1080 / 640.0f)) / 1136},
        {1136, 640, R"("sizeDelta": [300, 80])", 600, 0.5f},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        Testing::ScreenRun run(c.width, c.height);
        // The rect is pasted in as raw JSON members, so a case can give either anchors or a plain
        // size.
        ASSERT_TRUE(run.Load(
            CanvasScene(R"({ "name": "Panel", "rect": {)" + std::string(c.rect) +
                        R"(}, "components": [{ "type": "QDAspectScaler", "referenceWidth": )" +
                        std::to_string(c.referenceWidth) + "}] }")))
            << name;
        run.Frames(1);
        ExpectScale(ScaleOf(run, "Canvas/Panel"), {c.expected, c.expected}, name);
        run.Frames(2);  // once only: the first frame's answer stays
        ExpectScale(ScaleOf(run, "Canvas/Panel"), {c.expected, c.expected}, name + " later");
    }
}

TEST(QDAspectScaler, AZeroReferenceIsReportedAndLeavesTheScale) {
    Testing::ScreenRun run(1136, 640);
    ASSERT_TRUE(run.Load(CanvasScene(
        R"({ "name": "Panel", "components": [{ "type": "QDAspectScaler", "referenceWidth": 0 }] })")));
    run.Frames(1);
    EXPECT_TRUE(
        run.rt.log.Contains("Canvas/Panel (QDAspectScaler): referenceWidth must be above 0"));
    // The width would be divided by the reference, so zero must be caught first; the scale stays
    // at 1.
    ExpectScale(ScaleOf(run, "Canvas/Panel"), {1, 1}, "zero reference");
}

TEST(QDRootCanvasCompensator, CancelsTheRootCanvasScale) {
    struct Case {
        int width, height;
        float expected;
    };
    // The expected scale is 640 / screen height, the inverse of the canvas scale: 640 / 1280 = 0.5
    // and 640 / 320 = 2. At 1024x768 it is 0.833, and the width plays no part because the canvas
    // matches on height.
    const Case cases[] = {
        {1136, 640, 1}, {2272, 1280, 0.5f}, {568, 320, 2}, {1024, 768, 640.0f / 768}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        Testing::ScreenRun run(c.width, c.height);
        // The component sits two levels below the canvas, so it has to look up to the root and not
        // just at its parent.
        ASSERT_TRUE(run.Load(CanvasScene(R"({ "name": "Page", "children": [
            { "name": "Pixels", "components": [{ "type": "QDRootCanvasCompensator" }] } ] })")))
            << name;
        run.Frames(1);
        ExpectScale(ScaleOf(run, "Canvas/Page/Pixels"), {c.expected, c.expected}, name);
        // Together with the canvas the subtree is back at one screen pixel per unit.
        const Vec2 lossy = run.Find("Canvas/Page/Pixels").rect.LossyScale();
        ExpectScale(lossy, {1, 1}, name + " lossy");
    }
}

TEST(QDRootCanvasCompensator, WithoutACanvasOnTheRootNothingChanges) {
    Testing::ScreenRun run(2272, 1280);
    ASSERT_TRUE(run.Load(R"({ "format": 1, "objects": [
        { "name": "Loose", "rect": { "scale": [3, 3] }, "children": [
            { "name": "Pixels", "components": [{ "type": "QDRootCanvasCompensator" }] } ] } ] })"));
    run.Frames(1);
    // The root's scale of 3 is not cancelled, which would give 1/3: only a canvas on the root is
    // compensated for.
    ExpectScale(ScaleOf(run, "Loose/Pixels"), {1, 1}, "no canvas");
}

namespace {

// A 400 x 300 parent with a 100 x 50 child that fits itself to it.
std::string FitScene(float offset, const char* childSize = "[100, 50]") {
    // There is no canvas here, so the sizes are the same on any screen. `childSize` is JSON text,
    // which lets a test pass a child with a zero side.
    return std::string(R"({ "format": 1, "objects": [
      { "name": "Frame", "rect": { "sizeDelta": [400, 300] }, "children": [
          { "name": "Picture", "rect": { "sizeDelta": )") +
           childSize + R"( }, "components": [{ "type": "QDFitToParent", "offset": )" +
           std::to_string(offset) + "}] } ] } ] }";
}

}  // namespace

TEST(QDFitToParent, FillsTheParentLessTheOffsetAndRefitsOnRequest) {
    struct Case {
        float offset;
        Vec2 expected;      // in the 400 x 300 parent
        Vec2 afterGrowing;  // once the parent is 600 x 200 and ReFit was called
    };
    // Each axis gets (parent size - offset) / child size. With offset 20 that is 380 / 100 = 3.8
    // and 280 / 50 = 5.6, then 580 / 100 = 5.8 and 180 / 50 = 3.6 after the change. The offset is
    // taken off once per axis, not once per side, and a negative one makes the child overlap the
    // parent. The axes scale independently, so the child's proportions are not kept.
    const Case cases[] = {
        {0, {4, 6}, {6, 4}},
        {20, {3.8f, 5.6f}, {5.8f, 3.6f}},
        {-10, {4.1f, 6.2f}, {6.1f, 4.2f}},
    };
    for (const Case& c : cases) {
        const std::string name = "offset " + std::to_string(c.offset);
        Testing::ScreenRun run(1136, 640);
        ASSERT_TRUE(run.Load(FitScene(c.offset))) << name;
        run.Frames(1);
        ExpectScale(ScaleOf(run, "Frame/Picture"), c.expected, name);

        // One side grows and the other shrinks, so a refit that used an old size on either axis
        // would be noticed.
        run.Find("Frame").rect.sizeDelta = {600, 200};
        run.Frames(1);  // no refit by itself
        ExpectScale(ScaleOf(run, "Frame/Picture"), c.expected, name + " unchanged");
        run.Find("Frame/Picture").GetComponent<Quendle::QDFitToParent>()->ReFit();
        // No frame runs in between: ReFit must have set the new scale by the time it returns.
        ExpectScale(ScaleOf(run, "Frame/Picture"), c.afterGrowing, name + " refit");
    }
}

TEST(QDFitToParent, AChildWithoutSizeIsReportedAndKeepsItsScale) {
    Testing::ScreenRun run(1136, 640);
    ASSERT_TRUE(run.Load(FitScene(0, "[0, 50]")));
    run.Frames(1);
    EXPECT_TRUE(
        run.rt.log.Contains("Frame/Picture (QDFitToParent): has no size to fit to its parent"));
    // Only the width is zero. The height could still be fitted, 300 / 50 = 6, but y stays at 1
    // too: one bad side leaves both axes alone.
    ExpectScale(ScaleOf(run, "Frame/Picture"), {1, 1}, "zero width");
    // An explicit request meets the same check as the first fit, so it cannot divide by the zero
    // width either.
    run.Find("Frame/Picture").GetComponent<Quendle::QDFitToParent>()->ReFit();
    ExpectScale(ScaleOf(run, "Frame/Picture"), {1, 1}, "zero width refit");
}

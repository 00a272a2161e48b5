// The renderer on the headless backend: scenes built in code, pixels read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderScene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Engine::Image;
using Engine::SceneObject;
using namespace Testing;

// Half of the 1136 x 640 headless screen. Tests add offsets to it, so their probes read as
// distances from the middle, y up.
constexpr Vec2 kCentre{568, 320};
constexpr Color kClear{1, 1, 1, 0};  // an image colour that draws nothing

// ---------------------------------------------------------------------------------------
// Transforms

TEST_F(RenderScene, NestedRotatedScaledSpriteLandsWhereTheMathSays) {
    // The parent is clear so that it adds only its transform: the background probes beside the
    // child would otherwise hit the parent's own colour.
    SceneObject& parent = ScreenBox({500, 330}, {100, 100}, kClear);
    parent.rect.localEulerAngles.z = 30;
    parent.rect.localScale = {2, 0.5f, 7};  // z scale is ignored
    SceneObject& child = Box(parent, {40, 30}, {80, 160}, {1, 1, 1, 1},
                             QuadrantSprite(16, kRed, kGreen, kBlue, kYellow));
    // The child turns inside a parent scaled 2 by 0.5, so its rect reaches the screen as a slanted
    // parallelogram. A renderer that merely added the angles and multiplied the scales would put
    // the corners elsewhere.
    child.rect.localEulerAngles.z = -75;
    child.rect.localScale = {1.5f, 1, 1};
    // With a width of 80 the pivot sits 20 from the left edge, so the rect spans x -20 to 60 and y
    // -80 to 80 around the origin.
    child.rect.pivot = {0.25f, 0.5f};

    const Frame f = Grab();
    // Points of the child's own rect (pivot at the origin), mapped by RectTransform's math.
    const Engine::Rect r = child.rect.GetRect();
    // The centre is (20, 0) here, not the origin, because of the moved pivot. Probes are offset
    // from it to stay symmetric about the quadrant seams.
    const Vec2 c = r.Center();
    struct Probe {
        Vec2 local;
        Color want;
    };
    // The last two probes lie 20 units outside the rect: y 100 against a top edge of 80, and x 80
    // against a right edge of 60. They catch a sprite drawn too large.
    const Probe probes[] = {{c + Vec2{-20, 40}, kRed},       {c + Vec2{20, 40}, kGreen},
                            {c + Vec2{-20, -40}, kBlue},     {c + Vec2{20, -40}, kYellow},
                            {c + Vec2{0, 100}, kBackground}, {c + Vec2{60, 0}, kBackground}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "local " << p.local.x << ", " << p.local.y);
        EXPECT_COLOR(f.At(child.rect.LocalToWorld(p.local)), p.want);
    }
}

// Quarter turns and mirrors map the quadrants exactly (the software renderer draws exact
// axis-aligned quads its own way).
struct TurnCase {
    const char* name;
    float degrees;
    Vec2 scale;
};
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnTest : public RenderScene, public testing::WithParamInterface<TurnCase> {};

// The probes are fixed in the box's own space and LocalToWorld carries them along, so the expected
// colours are the same for every case. Under a half turn the red probe (-40, 40) is read at (40,
// -40) from the centre.
TEST_P(TurnTest, KeepsEveryQuadrantInPlace) {
    SceneObject& o = ScreenBox(kCentre, {160, 160}, {1, 1, 1, 1},
                               QuadrantSprite(16, kRed, kGreen, kBlue, kYellow));
    o.rect.localEulerAngles.z = GetParam().degrees;
    o.rect.localScale = {GetParam().scale.x, GetParam().scale.y, 1};
    const Frame f = Grab();
    EXPECT_COLOR(f.At(o.rect.LocalToWorld({-40, 40})), kRed);
    EXPECT_COLOR(f.At(o.rect.LocalToWorld({40, 40})), kGreen);
    EXPECT_COLOR(f.At(o.rect.LocalToWorld({-40, -40})), kBlue);
    EXPECT_COLOR(f.At(o.rect.LocalToWorld({40, -40})), kYellow);
}

// The cases mix quarter turns with negative and uneven scales, since a mirror reverses the winding
// of the quad and a turn swaps its width and height.
INSTANTIATE_TEST_SUITE_P(
    Render, TurnTest,
    testing::Values(TurnCase{"Upright", 0, {1, 1}}, TurnCase{"Quarter", 90, {1, 1}},
                    TurnCase{"Half", 180, {1, 1}}, TurnCase{"ThreeQuarters", 270, {1, 1}},
                    TurnCase{"MirroredX", 0, {-1, 1}}, TurnCase{"MirroredY", 0, {1, -1}},
                    TurnCase{"MirroredQuarter", 90, {-1, 0.5f}},
                    TurnCase{"MinusQuarterStretched", -90, {2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Filled images: which parts of a 200 x 200 box a fill leaves.

struct FillCase {
    const char* name;
    Engine::ImageType type;
    Engine::FillMethod method;
    // The side the fill starts from, read according to the method. Horizontal takes 0 for left and
    // 1 for right, Vertical 0 for bottom and 1 for top, Radial360 0 to 3 for bottom, right, top
    // and left.
    int origin;
    float amount;
    bool clockwise;
    // Probe names joined by single spaces in the order of kFillProbes. The test compares the whole
    // string, so a different order fails.
    const char* covered;  // the probes below that show the colour
};

// Quadrant centres, and two points of the lower-left quadrant either side of its diagonal.
struct FillProbe {
    const char* name;
    Vec2 at;
};
// Offsets from the box centre. Measured clockwise from straight down, lowBL is at about 25
// degrees, BL at 45 and sideBL at 65, which lets a radial fill be checked within one quadrant.
constexpr FillProbe kFillProbes[] = {{"TL", {-50, 50}},     {"TR", {50, 50}},
                                     {"BL", {-50, -50}},    {"BR", {50, -50}},
                                     {"lowBL", {-40, -85}}, {"sideBL", {-85, -40}}};

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillTest : public RenderScene, public testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, CoversOnlyItsPart) {
    const FillCase& fc = GetParam();
    // The box has no sprite, so these cases cut a flat colour. The reference stays usable because
    // the scene object owning the component lives as long as the test's run.
    Image& image = *ScreenBox(kCentre, {200, 200}, kRed).GetComponent<Image>();
    image.type = fc.type;
    image.fillMethod = fc.method;
    image.fillOrigin = fc.origin;
    image.fillAmount = fc.amount;
    image.fillClockwise = fc.clockwise;

    const Frame f = Grab();
    std::string covered;
    // Each probe has to be either the fill colour or the plain background. A half-blended or stray
    // colour therefore fails here, even when the list of covered names comes out right.
    for (const FillProbe& p : kFillProbes)
        if (Near(f.At(kCentre + p.at), kRed))
            covered += std::string(covered.empty() ? "" : " ") + p.name;
        else
            EXPECT_COLOR(f.At(kCentre + p.at), kBackground) << p.name;
    EXPECT_EQ(covered, fc.covered);
}

using Engine::FillMethod;
using Engine::ImageType;
constexpr auto kF = ImageType::Filled;
// For example, an amount of 0.3 from the top keeps 60 of the 200 rows, everything above y 40,
// which takes in TL and TR at 50. A radial amount of 0.15 is 54 degrees, past BL at 45 but short
// of sideBL at 65.
INSTANTIATE_TEST_SUITE_P(
    Render, FillTest,
    testing::Values(
        FillCase{"HorizontalHalfFromLeft", kF, FillMethod::Horizontal, 0, 0.5f, true,
                 "TL BL lowBL sideBL"},
        FillCase{"HorizontalHalfFromRight", kF, FillMethod::Horizontal, 1, 0.5f, true, "TR BR"},
        FillCase{"VerticalHalfFromBottom", kF, FillMethod::Vertical, 0, 0.5f, true,
                 "BL BR lowBL sideBL"},
        FillCase{"VerticalFromTop", kF, FillMethod::Vertical, 1, 0.3f, true, "TL TR"},
        FillCase{"RadialQuarterBottomClockwise", kF, FillMethod::Radial360, 0, 0.25f, true,
                 "BL lowBL sideBL"},
        FillCase{"RadialQuarterBottomCounterClockwise", kF, FillMethod::Radial360, 0, 0.25f, false,
                 "BR"},
        FillCase{"RadialQuarterFromRight", kF, FillMethod::Radial360, 1, 0.25f, true, "BR"},
        FillCase{"RadialQuarterFromTop", kF, FillMethod::Radial360, 2, 0.25f, true, "TR"},
        FillCase{"RadialQuarterFromLeft", kF, FillMethod::Radial360, 3, 0.25f, true, "TL"},
        FillCase{"RadialWedgeShortOfACorner", kF, FillMethod::Radial360, 0, 0.15f, true,
                 "BL lowBL"},
        FillCase{"RadialThreeQuarters", kF, FillMethod::Radial360, 0, 0.75f, true,
                 "TL TR BL lowBL sideBL"},
        FillCase{"Empty", kF, FillMethod::Radial360, 0, 0, true, ""},
        FillCase{"Full", kF, FillMethod::Horizontal, 0, 1, true, "TL TR BL BR lowBL sideBL"},
        FillCase{"SimpleIgnoresTheAmount", ImageType::Simple, FillMethod::Horizontal, 0, 0.2f, true,
                 "TL TR BL BR lowBL sideBL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderScene, FillCutsTheSpriteInsteadOfSquashingIt) {
    Image& image = *ScreenBox(kCentre, {200, 200}, {1, 1, 1, 1},
                              QuadrantSprite(16, kRed, kGreen, kBlue, kYellow))
                        .GetComponent<Image>();
    // The fill method is left at its default, which this test needs to be Horizontal for origin 1
    // to mean the right side.
    image.type = ImageType::Filled;
    image.fillOrigin = 1;  // keep the right half
    image.fillAmount = 0.5f;
    const Frame f = Grab();
    // Uncut, the sprite shows green over yellow on its right and red at the upper left. The kept
    // half must show the same two colours in place, and the red one must be gone.
    EXPECT_COLOR(f.At(kCentre + Vec2{50, 50}), kGreen);
    EXPECT_COLOR(f.At(kCentre + Vec2{50, -50}), kYellow);
    EXPECT_COLOR(f.At(kCentre + Vec2{-50, 50}), kBackground);
}

// ---------------------------------------------------------------------------------------
// Alpha: canvas groups multiply down the subtree, with the image's own alpha.

struct AlphaCase {
    const char* name;
    std::vector<float> groups;  // nested, outermost first
    float imageAlpha;
    // Applies to all groups of the case alike.
    bool groupsEnabled;
    // The opacity that the red box should end up with over the background, from 0 for invisible to
    // 1 for solid.
    float expected;
};

void PrintTo(const AlphaCase& c, std::ostream* os) {
    *os << c.name;
}

class AlphaTest : public RenderScene, public testing::WithParamInterface<AlphaCase> {};

// The groups are built as one chain, each inside the one before, and the red box goes into the
// innermost. Its pixel then shows the product of every enabled group's alpha and its own.
TEST_P(AlphaTest, BlendsByTheProductOfAlphas) {
    const AlphaCase& ac = GetParam();
    SceneObject* parent = &root;
    for (float a : ac.groups) {
        parent = &parent->CreateChild("Group");
        parent->rect.sizeDelta = {300, 300};
        auto& group = parent->AddComponent<Engine::CanvasGroup>();
        group.alpha = a;
        group.enabled = ac.groupsEnabled;
    }
    // Without groups a clear box stands in as the parent. Its image alpha of 0 must not reach the
    // child, or the ImageAlphaAlone case would come out as 0 instead of 0.5.
    if (parent == &root)
        parent = &ScreenBox(kCentre, {300, 300}, kClear);
    else
        parent->rect.anchoredPosition = kCentre - root.rect.sizeDelta / 2;
    Box(*parent, {}, {100, 100}, {1, 0, 0, ac.imageAlpha});
    // Mix gives the expected blend: at 0.25 the green channel is three quarters of the
    // background's 0.965, about 0.72. At 0 it is the bare background.
    EXPECT_COLOR(Grab().At(kCentre), Mix(kRed, kBackground, ac.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Render, AlphaTest,
    testing::Values(AlphaCase{"OneGroupHalves", {0.5f}, 1, true, 0.5f},
                    AlphaCase{"NestedGroupsMultiply", {0.5f, 0.5f}, 1, true, 0.25f},
                    AlphaCase{"ImageAlphaAlone", {}, 0.5f, true, 0.5f},
                    AlphaCase{"GroupTimesImageAlpha", {0.5f}, 0.5f, true, 0.25f},
                    AlphaCase{"DisabledGroupsCountForNothing", {0.5f, 0.5f}, 1, false, 1},
                    AlphaCase{"ZeroHidesTheSubtree", {1, 0}, 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Preserve aspect: a 2:1 sprite in a square rect.

TEST_F(RenderScene, PreserveAspectFitsTheSpriteCentred) {
    // A 16 x 8 sprite fitted into 200 x 200 becomes 200 x 100, so it covers y -50 to 50 around the
    // centre.
    Image& image = *ScreenBox(kCentre, {200, 200}, {1, 1, 1, 1}, SolidSprite(16, 8, kRed))
                        .GetComponent<Image>();
    struct Probe {
        Vec2 at;
        Color stretched, fitted;
    };
    // The points at y 70 and -70 are the ones that tell the modes apart: inside the stretched
    // picture, but 20 beyond the fitted one. Checking both sides shows that the fitted picture is
    // centred.
    const Probe probes[] = {{{0, 0}, kRed, kRed},
                            {{90, 40}, kRed, kRed},
                            {{0, 70}, kRed, kBackground},
                            {{0, -70}, kRed, kBackground}};
    // One image serves both modes. The renderer has to pick up the changed field on the next Grab
    // without being told.
    for (bool preserve : {false, true}) {
        image.preserveAspect = preserve;
        const Frame f = Grab();
        for (const Probe& p : probes)
            EXPECT_COLOR(f.At(kCentre + p.at), preserve ? p.fitted : p.stretched)
                << "preserve " << preserve << " at " << p.at.x << ", " << p.at.y;
    }
}

// ---------------------------------------------------------------------------------------
// Draw order and what is not drawn.

TEST_F(RenderScene, HierarchyOrderDrawsLaterOnTop) {
    // Offsets from the centre along x: red spans -100 to 100, green -100 to 0, blue -30 to 30 and
    // yellow 50 to 250.
    SceneObject& parent = ScreenBox(kCentre, {200, 200}, kRed);
    Box(parent, {-50, 0}, {100, 100}, kGreen);
    Box(parent, {0, 0}, {60, 60}, kBlue);                    // later sibling, over the green
    ScreenBox(kCentre + Vec2{150, 0}, {200, 100}, kYellow);  // a later branch, over the red
    const Frame f = Grab();
    // Three of the probes sit where boxes overlap: -70 in red and green, -10 in red, green and
    // blue, 80 in red and yellow. The one at height 80 is above all but the red.
    EXPECT_COLOR(f.At(kCentre + Vec2{-70, 0}), kGreen);  // child over parent
    EXPECT_COLOR(f.At(kCentre + Vec2{-10, 0}), kBlue);
    EXPECT_COLOR(f.At(kCentre + Vec2{0, 80}), kRed);
    EXPECT_COLOR(f.At(kCentre + Vec2{80, 0}), kYellow);
}

TEST_F(RenderScene, HigherCanvasSortingOrderDrawsOnTop) {
    // Each call makes another scene root of the same size and place, so the two cover each other
    // completely and one pixel tells which is on top. The canvas is returned so that its order can
    // be changed later.
    auto canvasRoot = [&](const char* name, int order, Color color) -> Engine::Canvas& {
        SceneObject& r = run.rt.scenes.Active().CreateRoot(name);
        r.rect.sizeDelta = {100, 100};  // centred on the screen
        r.AddComponent<Image>().color = color;
        auto& canvas = r.AddComponent<Engine::Canvas>();
        canvas.sortingOrder = order;
        return canvas;
    };
    // First is created earlier and would lie underneath by hierarchy order alone. Its order of 2
    // against 0 has to lift it.
    Engine::Canvas& first = canvasRoot("First", 2, kRed);
    canvasRoot("Second", 0, kBlue);
    EXPECT_COLOR(Grab().At(kCentre), kRed);
    // Changed between two frames: the order must be read again for each one, not fixed when the
    // canvas is created.
    first.sortingOrder = -1;
    EXPECT_COLOR(Grab().At(kCentre), kBlue);
}

// Deactivating an object takes its whole subtree out of the picture, while disabling a component
// silences just that component.
TEST_F(RenderScene, InactiveObjectsAndDisabledComponentsAreNotDrawn) {
    SceneObject& hidden = ScreenBox(kCentre + Vec2{-200, 0}, {100, 100}, kRed);
    Box(hidden, {}, {50, 50}, kGreen);
    hidden.SetActive(false);
    SceneObject& disabled = ScreenBox(kCentre + Vec2{200, 0}, {100, 100}, kRed);
    disabled.GetComponent<Image>()->enabled = false;
    Box(disabled, {}, {50, 50}, kGreen);
    const Frame f = Grab();
    // The centre probe tests the hidden child, and the one 30 to the left tests its parent, since
    // the child reaches only 25 from its middle. The pair on the other side works the same way
    // with an offset of 40.
    EXPECT_COLOR(f.At(kCentre + Vec2{-200, 0}), kBackground);
    EXPECT_COLOR(f.At(kCentre + Vec2{-230, 0}), kBackground);
    EXPECT_COLOR(f.At(kCentre + Vec2{200, 0}), kGreen);  // its children still draw
    EXPECT_COLOR(f.At(kCentre + Vec2{240, 0}), kBackground);
}

// A self-drawing piece between two images: drawn in hierarchy order, with its group alpha.
class BlueSquare : public Engine::Component, public Engine::CustomDrawable {
  public:
    // In screen space. Draw builds its corners from this alone and does not use the object's rect.
    Vec2 centre;
    // Mutable because Draw is const. The start value -1 is no possible alpha, so it shows when
    // Draw was not called.
    mutable float seenAlpha = -1;
    // The group alpha is handed in and not applied by the caller, so the vertex colours have to
    // carry it.
    void Draw(Engine::DrawList& list, float groupAlpha) const override {
        seenAlpha = groupAlpha;
        const Color c{0, 0, 1, groupAlpha};
        const Vec2 a = centre - Vec2{50, 50}, b = centre + Vec2{50, 50};
        // Two triangles that share the diagonal from a to b. Each vertex holds position, colour
        // and texture coordinate.
        const Engine::DrawVertex v[6] = {{a, c, {0, 0}}, {{a.x, b.y}, c, {0, 1}},
                                         {b, c, {1, 1}}, {a, c, {0, 0}},
                                         {b, c, {1, 1}}, {{b.x, a.y}, c, {1, 0}}};
        list.Triangles(nullptr, v, 6, Engine::BlendMode::Normal);
    }
};

TEST_F(RenderScene, CustomDrawablesDrawInHierarchyOrderWithTheirGroupAlpha) {
    // The creation order matters: red, then the group with the drawable, then green. Along x from
    // the centre, red spans -110 to -10, the blue square -50 to 50 and green 10 to 110.
    ScreenBox(kCentre + Vec2{-60, 0}, {100, 100}, kRed);
    SceneObject& group = root.CreateChild("Group");
    group.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    BlueSquare& swatch = group.AddComponent<BlueSquare>();
    swatch.centre = kCentre;
    ScreenBox(kCentre + Vec2{60, 0}, {100, 100}, kGreen);

    const Frame f = Grab();
    EXPECT_FLOAT_EQ(swatch.seenAlpha, 0.5f);
    // At -30 blue lies half transparent over red, and at 30 the opaque green hides it. At x 0
    // neither image reaches, so blue blends with the background alone.
    EXPECT_COLOR(f.At(kCentre + Vec2{-30, 0}), Mix(kBlue, kRed, 0.5f));  // over the first
    EXPECT_COLOR(f.At(kCentre + Vec2{30, 0}), kGreen);                   // under the last
    EXPECT_COLOR(f.At(kCentre + Vec2{0, 30}), Mix(kBlue, kBackground, 0.5f));
}

// ---------------------------------------------------------------------------------------
// Missing sprites and bad paths: logged once, drawn as flat colour, nothing breaks.

TEST_F(RenderScene, MissingSpriteLogsOnceAndDrawsFlatColour) {
    // The second load of the same path has to return null again without a second log entry, so the
    // failure must be remembered per path.
    auto& resources = run.rt.resources;
    Engine::SpritePtr first = resources.LoadSprite("sprites/no/such/sprite");
    Engine::SpritePtr again = resources.LoadSprite("sprites/no/such/sprite");
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(again, nullptr);
    ASSERT_EQ(run.rt.log.Errors().size(), 1u);
    EXPECT_EQ(run.rt.log.Errors()[0], "sprite not found: sprites/no/such/sprite");

    // The null sprite is passed on to the image as a game object would do with a failed load, and
    // the image falls back to its own colour.
    ScreenBox(kCentre, {100, 100}, kGreen, first);
    EXPECT_COLOR(Grab().At(kCentre), kGreen);
}

// ---------------------------------------------------------------------------------------
// Materials: tint, additive blend, shimmer over time.

class MaterialTest : public RenderScene {
  protected:
    // The run already exists here, since base members are built first. The file has to be written
    // before LoadMaterials reads it, and its folder is separate so that the destructor can delete
    // it whole.
    MaterialTest() {
        file = HeadlessRun::FreshDataDir() + "/materials.json";
        Write(R"({"materials": {
            "half": {"tint": "#808080"},
            "add": {"blend": "additive"},
            "shine": {"shimmer": 0.5, "shimmerSpeed": 1}}})");
        run.rt.renderer.LoadMaterials(file);
    }
    ~MaterialTest() override {
        std::filesystem::remove_all(std::filesystem::path(file).parent_path());
    }
    // Replaces the former content. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next call reads it.
    void Write(const std::string& text) { std::ofstream(file) << text; }
    // Puts a centred box with the named material on top of what was added before, and returns its
    // image so that a test can change it between frames.
    Image& Swatch(Color color, const char* material) {
        Image& image = *ScreenBox(kCentre, {100, 100}, color).GetComponent<Image>();
        image.material = material;
        return image;
    }
    std::string file;
};

TEST_F(MaterialTest, TintMultipliesAndUnknownNamesDrawPlainly) {
    Image& image = Swatch({1, 1, 1, 1}, "half");
    // #80 is 128 of 255, about 0.502, which EXPECT_COLOR accepts as 0.5.
    EXPECT_COLOR(Grab().At(kCentre), (Color{0.5f, 0.5f, 0.5f, 1}));
    image.material = "no_such_material";
    EXPECT_COLOR(Grab().At(kCentre), (Color{1, 1, 1, 1}));
}

// Turned or mirrored too: the software renderer fills an exact upright rect its own way.
TEST_F(MaterialTest, AdditiveAddsToWhatIsBehind) {
    // This grey is what the swatch adds to: 0.2 + 0.5, 0.2 + 0.25 and 0.2 + 0 give the expected
    // 0.7, 0.45, 0.2. Normal blending would show the opaque swatch colour alone.
    ScreenBox(kCentre, {100, 100}, {0.2f, 0.2f, 0.2f, 1});
    Image& image = Swatch({0.5f, 0.25f, 0, 1}, "add");
    SceneObject& o = image.Object();
    // Null takes the flat colour path and the white sprite the textured one. White leaves the
    // image colour unchanged, so all 16 combinations share one expected result.
    for (const Engine::SpritePtr& sprite : {Engine::SpritePtr(), SolidSprite(4, 4, {1, 1, 1, 1})})
        for (float degrees : {0, 90, 180, 270})
            for (float mirror : {1, -1}) {
                image.sprite = sprite;
                o.rect.localEulerAngles.z = degrees;
                o.rect.localScale.x = mirror;
                EXPECT_COLOR(Grab().At(kCentre), (Color{0.7f, 0.45f, 0.2f, 1}))
                    << (sprite ? "sprite " : "flat ") << degrees << " degrees, mirror " << mirror;
            }
}

TEST_F(MaterialTest, ShimmerSwingsBrightnessWithTime) {
    // With a shimmer of 0.5 the peak is 0.4 x 1.5 = 0.6. Staying under 1 keeps clamping from
    // hiding part of the swing, and the time is passed in, so the clock has no influence.
    Swatch({0.4f, 0.4f, 0.4f, 1}, "shine");
    EXPECT_COLOR(Grab(0.75).At(kCentre), (Color{0.4f, 0.4f, 0.4f, 1}));  // trough: as it is
    EXPECT_COLOR(Grab(0.25).At(kCentre), (Color{0.6f, 0.6f, 0.6f, 1}));  // peak: +50 %
}

TEST_F(MaterialTest, BrokenFilesAreLogged) {
    // Three kinds of failure: text that does not parse, a blend value that does not exist, and a
    // top level that is not an object. The log is cleared for each, so that exactly one error per
    // load can be checked.
    for (const char* text : {"{not json", R"({"materials": {"x": {"blend": "sideways"}}})", "[]"}) {
        run.rt.log.Clear();
        Write(text);
        run.rt.renderer.LoadMaterials(file);
        EXPECT_EQ(run.rt.log.Errors().size(), 1u) << text;
    }
    EXPECT_NE(run.rt.renderer.FindMaterial("half"), nullptr);  // what loaded before stays
    EXPECT_EQ(run.rt.renderer.FindMaterial("x"), nullptr);
}

TEST(Materials, TheShippedOnesLoad) {
    // Nothing is loaded here by hand: starting the run has to load the materials and leave the
    // error log empty.
    HeadlessRun run;
    EXPECT_TRUE(run.rt.log.Errors().empty());
    for (const char* name : {"tint_warm", "glow", "shimmer"})
        EXPECT_NE(run.rt.renderer.FindMaterial(name), nullptr) << name;
    EXPECT_EQ(run.rt.renderer.FindMaterial("glow")->blend, Engine::BlendMode::Additive);
}

// ---------------------------------------------------------------------------------------
// Device: screenshots and texture lifetime.

TEST_F(RenderScene, ScreenshotWritesAPngIntoNewFolders) {
    ScreenBox(kCentre, {100, 100}, kRed);
    // The frame has to be rendered before it can be saved. The folders shots and deep do not exist
    // yet, so SaveScreenshot must create them.
    run.rt.Render();
    const std::string path = run.dataDir + "/shots/deep/frame.png";
    ASSERT_TRUE(run.rt.SaveScreenshot(path));

    // Read it back as a sprite of a content folder made for the purpose.
    Engine::Resources shots(run.dataDir, run.rt.log);
    // The path is relative to the folder given to this Resources and leaves out the .png ending.
    Engine::SpritePtr shot = shots.LoadSprite("shots/deep/frame");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width, 1136);
    EXPECT_EQ(shot->height, 640);
    // Row 320, column 568, four bytes per pixel. The box is centred, so the pixel is red whether
    // rows are counted from the top or the bottom.
    const unsigned char* centre = &shot->rgba[std::size_t((320 * 1136 + 568) * 4)];
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 0);
}

TEST(RenderDevice, SpritesOutlivingTheRunLetGoOfTheirTexture) {
    // Held outside the inner scope, so the sprite is still alive when the run and its device are
    // destroyed.
    Engine::SpritePtr sprite = SolidSprite(4, 4, kRed);
    {
        HeadlessRun run;
        Image& image = run.rt.scenes.Active().CreateRoot("Box").AddComponent<Image>();
        image.sprite = sprite;
        run.rt.Render();
        // Proves that drawing did create a texture. Without this the null checks below would pass
        // even if nothing had been uploaded.
        EXPECT_NE(sprite->texture, nullptr);
    }
    // Both pointers refer to things that went away with the run. They must be cleared, or the
    // sprite would carry dangling ones into its next use.
    EXPECT_EQ(sprite->texture, nullptr);
    EXPECT_EQ(sprite->textureOwner, nullptr);
}

}  // namespace

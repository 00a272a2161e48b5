// How each target type reads and writes its properties, and what happens when an object
// cannot take a tween.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/tween/core/CTween.h"
#include "yamble/tween/core/CTweenFade.h"
#include "yamble/tween/core/CTweenMove.h"
#include "yamble/tween/core/CTweenNumber.h"
#include "yamble/tween/core/CTweenRotation.h"
#include "yamble/tween/core/CTweenScale.h"

using namespace Yamble::Tween;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

namespace {

// Shared fixture for the target tests. Its helpers build a new target for each read or write, so a
// value can pass from one call to the next only through the scene object itself, and a read after
// a write checks what really reached the component.
class TweenTargetsTest : public testing::Test {
  protected:
    // Returns the property as a fresh target reads it. When the factory gives no target the data
    // comes back as it was constructed, so a missing target shows up as a failed comparison in the
    // caller, not as a crash.
    template <class T>
    std::vector<float> Read(TargetType type, SceneObject& object) {
        T data;
        auto target = TweenTargetFactory<T>::Create(type, object);
        if (target) target->GetTargetData(data);
        return data.TargetData;
    }
    // The number of values decides how many channels are written. The ASSERT inside leaves just
    // this helper: the calling test goes on after a failure, so a later mismatch there can be a
    // consequence of the failed write.
    template <class T>
    void Write(TargetType type, SceneObject& object, std::vector<float> values) {
        T data;
        data.TargetData = std::move(values);
        auto target = TweenTargetFactory<T>::Create(type, object);
        ASSERT_TRUE(target);
        target->SetTargetData(data);
    }

    // An object with an image, a text, both or neither, named for messages.
    SceneObject& Make(const std::string& name, bool image, bool text) {
        // The vector holds pointers, so when it grows the objects stay where they are and
        // references returned earlier remain valid. A vector of SceneObject by value would leave
        // them dangling.
        objects.push_back(std::make_unique<SceneObject>(name));
        SceneObject& o = *objects.back();
        if (image) o.AddComponent<Engine::Image>();
        if (text) o.AddComponent<Engine::Text>();
        return o;
    }

    // Declared before the objects and therefore destroyed after them, since members are destroyed
    // in reverse order. Keep this order, so that the objects go while the run still exists.
    Testing::HeadlessRun run;
    std::vector<std::unique_ptr<SceneObject>> objects;
};

}  // namespace

TEST_F(TweenTargetsTest, AlphaIsClampedOnlyOnImages) {
    struct Case {
        TargetType type;
        bool image, text;
        float written, read;
    };
    // The SpriteRenderer row uses an object with an Image and still reads 1.5 back, so the clamp
    // belongs to the target type and not to the component. The CanvasGroup row starts without a
    // group: the write has to add one and the read has to find that same one.
    const Case cases[] = {
        {TargetType::Image, true, false, 1.5f, 1},
        {TargetType::Image, true, false, -0.5f, 0},
        {TargetType::Text, false, true, 1.5f, 1.5f},
        {TargetType::Text, false, true, -0.5f, -0.5f},
        {TargetType::SpriteRenderer, true, false, 1.5f, 1.5f},
        {TargetType::CanvasGroup, false, false, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        // A new object per case, so a value left by an earlier row cannot satisfy a later one.
        SceneObject& o = Make("Fade", c.image, c.text);
        Write<TweenFadeData>(c.type, o, {c.written});
        EXPECT_EQ(Read<TweenFadeData>(c.type, o), std::vector<float>{c.read})
            << int(c.type) << " wrote " << c.written;
    }
}

TEST_F(TweenTargetsTest, ColourWritesAsManyChannelsAsGivenAndKeepsTheRest) {
    struct Case {
        TargetType type;
        bool image, text;
    };
    // SpriteRenderer is paired with a Text here and with an Image in the alpha test, which
    // together show that this target type accepts either kind of graphic.
    for (const Case& c : {Case{TargetType::Image, true, false}, Case{TargetType::Text, false, true},
                          Case{TargetType::SpriteRenderer, false, true}}) {
        SceneObject& o = Make("Tint", c.image, c.text);
        Write<TweenColorData>(c.type, o, {0.5f, 0.25f, 0.75f, 0.5f});
        EXPECT_EQ(Read<TweenColorData>(c.type, o), (std::vector<float>{0.5f, 0.25f, 0.75f, 0.5f}))
            << int(c.type);
        // Two values after four replace just the first two channels: {0.5, 0.25, 0.75, 0.5}
        // becomes {0.1, 0.2, 0.75, 0.5}. A write that needed four values or filled the gap with
        // zeros would fail here.
        Write<TweenColorData>(c.type, o, {0.1f, 0.2f});
        EXPECT_EQ(Read<TweenColorData>(c.type, o), (std::vector<float>{0.1f, 0.2f, 0.75f, 0.5f}))
            << int(c.type);
    }
}

TEST_F(TweenTargetsTest, CanvasGroupTakesInputOnlyOnceFullyOpaque) {
    struct Case {
        float endAlpha;
        bool flags;
    };
    // 0.999 is the near miss: the group must not take input until alpha is really 1, with no
    // rounding up.
    for (const Case& c : {Case{0.5f, false}, Case{1, true}, Case{0, false}, Case{0.999f, false}}) {
        SceneObject& o = Make("Panel", false, false);
        auto& group = o.AddComponent<Engine::CanvasGroup>();
        // Alpha starts at the far end, 1 for targets below 1 and otherwise 0, so the fade has a
        // distance to cover. The flags start as the opposite of what is expected, so they match at
        // the end only if the fade has written them.
        group.alpha = c.endAlpha < 1 ? 1.0f : 0.0f;
        group.interactable = group.blocksRaycasts = !c.flags;
        CTweenFade fade(o, c.endAlpha, 0.5f, TargetType::CanvasGroup, false);
        fade.Play();
        // The work is in the condition: UpdateTween advances by an eighth of a second and returns
        // false on the update that finishes the fade, which is when the flags are checked.
        while (fade.UpdateTween(0.125f)) {
        }
        EXPECT_EQ(group.alpha, c.endAlpha);
        EXPECT_EQ(group.interactable, c.flags) << c.endAlpha;
        EXPECT_EQ(group.blocksRaycasts, c.flags) << c.endAlpha;
    }
}

TEST_F(TweenTargetsTest, CanvasGroupIsAddedWhenTheObjectHasNone) {
    SceneObject& o = Make("Panel", false, false);
    // The fade is built but not played. The group must exist straight after construction, and its
    // alpha of 1 shows that building a fade towards 0 does not yet write the end value. Unlike a
    // missing Image or Text, a missing group is not an error, so the log stays empty.
    CTweenFade fade(o, 0, 0.5f, TargetType::CanvasGroup, false);
    ASSERT_NE(o.GetComponent<Engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(o.GetComponent<Engine::CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(run.rt.log.Errors().empty());
}

TEST_F(TweenTargetsTest, RotationReadsFoldIntoTheHalfTurnAndWritesClearXAndY) {
    struct Case {
        float stored, read;
    };
    // Whole turns are taken off until the angle lies within half a turn of zero: 270 - 360 = -90,
    // 181 - 360 = -179 and 540 - 360 = 180. Exactly 180 keeps its positive sign, which settles the
    // one angle that has two names.
    const Case cases[] = {{270, -90}, {-90, -90}, {180, 180}, {540, 180}, {181, -179}, {45, 45}};
    for (TargetType type : {TargetType::UIRect, TargetType::Image}) {
        for (const Case& c : cases) {
            SceneObject& o = Make("Wheel", true, false);
            o.rect.localEulerAngles = {0, 0, c.stored};
            EXPECT_EQ(Read<TweenRotationData>(type, o), std::vector<float>{c.read})
                << int(type) << " at " << c.stored;
        }
        SceneObject& o = Make("Wheel", true, false);
        // Non-zero X and Y are needed here, as otherwise a write that left them alone would give
        // the same {0, 0, 45}.
        o.rect.localEulerAngles = {10, 20, 30};
        Write<TweenRotationData>(type, o, {45});
        EXPECT_EQ(o.rect.localEulerAngles, (Vec3{0, 0, 45})) << int(type);
    }
}

TEST_F(TweenTargetsTest, ScaleWritesSetTheZScaleToZero) {
    for (TargetType type : {TargetType::UIRect, TargetType::Image, TargetType::Transform}) {
        SceneObject& o = Make("Blob", true, false);
        // Z starts at 1 so that the 0 expected below can only come from the write. The read
        // returns just X and Y, so a read followed by a write does not restore the object's scale.
        o.rect.localScale = {2, 3, 1};
        EXPECT_EQ(Read<TweenScaleData>(type, o), (std::vector<float>{2, 3})) << int(type);
        Write<TweenScaleData>(type, o, {1.5f, 0.5f});
        EXPECT_EQ(o.rect.localScale, (Vec3{1.5f, 0.5f, 0})) << int(type);
    }
}

TEST_F(TweenTargetsTest, UITargetsMoveTheAnchoredPositionAndTransformsTheWorldPosition) {
    SceneObject& parent = Make("Parent", false, false);
    // With the parent off the origin, its offset goes into the child's world position but not into
    // the child's anchored one, so a target that mixed up the two spaces would be noticed.
    parent.rect.anchoredPosition = {100, 50};
    SceneObject& child = parent.CreateChild("Child");
    child.AddComponent<Engine::Image>();
    child.rect.anchoredPosition = {10, 20};

    for (TargetType type : {TargetType::UIRect, TargetType::Image}) {
        // Put back for each target type, because the pass before left the child at {30, 40}.
        child.rect.anchoredPosition = {10, 20};
        EXPECT_EQ(Read<TweenMoveData>(type, child), (std::vector<float>{10, 20})) << int(type);
        Write<TweenMoveData>(type, child, {30, 40});
        EXPECT_EQ(child.rect.anchoredPosition, (Vec2{30, 40})) << int(type);
    }

    // Taken after the loop, so it belongs to an anchored position of {30, 40}. The Transform
    // target must read this world point and not the anchored pair.
    const Vec2 world = child.rect.Position();
    EXPECT_EQ(Read<TweenMoveData>(TargetType::Transform, child),
              (std::vector<float>{world.x, world.y}));
    Write<TweenMoveData>(TargetType::Transform, child, {world.x + 5, world.y - 5});
    const Vec2 moved = child.rect.Position();
    // Compared with a tolerance because the world point is turned into a local one and back in
    // float arithmetic, which need not return the exact bits.
    EXPECT_NEAR(moved.x, world.x + 5, 1e-3f);
    EXPECT_NEAR(moved.y, world.y - 5, 1e-3f);
}

TEST_F(TweenTargetsTest, NumbersShowAsWholeNumbersAndAreNeverRead) {
    struct Case {
        float value;
        const char* shown;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.49 gives 2. A small
    // negative such as -0.4 shows as "0" without a minus sign, and 1234567 is written out in full,
    // without exponent or separators.
    const Case cases[] = {{0, "0"},     {2.5f, "3"},          {2.49f, "2"},   {-2.5f, "-3"},
                          {-0.4f, "0"}, {1234567, "1234567"}, {99.5f, "100"}, {-17.2f, "-17"}};
    SceneObject& o = Make("Score", false, true);
    auto* text = o.GetComponent<Engine::Text>();
    text->text = "42";
    TweenNumberData read;
    // The 7 is a marker. GetTargetData must leave it alone, although the text holds a readable
    // "42".
    read.TargetData = {7};
    auto target = TweenTargetFactory<TweenNumberData>::Create(TargetType::Text, o);
    target->GetTargetData(read);
    EXPECT_EQ(read.TargetData, std::vector<float>{7});
    for (const Case& c : cases) {
        Write<TweenNumberData>(TargetType::Text, o, {c.value});
        EXPECT_EQ(text->text, c.shown) << c.value;
    }
}

TEST_F(TweenTargetsTest, NumberTweenCountsFromItsOwnStartWithoutReadingTheText) {
    SceneObject& o = Make("Score", false, true);
    auto* text = o.GetComponent<Engine::Text>();
    text->text = "999";
    CTweenNumber number("count", TargetType::Text, o,
                        NumberData(0, 10, Easing::Linear, Yamble::Generic::TimeData(1)));
    number.Play();
    // The loop stores the text after each update that returns true. The update that returns false
    // ends the loop before its text is stored, so the push after it adds that last one. At 0.25
    // per update the count is 0, 2.5, 5, 7.5, 10, 10, shown rounded as 0, 3, 5, 8, 10, 10.
    std::vector<std::string> shown;
    while (number.UpdateTween(0.25f)) shown.push_back(text->text);
    shown.push_back(text->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "3", "5", "8", "10", "10"}));
}

// The object lacks the component the target type needs: logged once, and the tween runs its
// course without touching anything.
TEST_F(TweenTargetsTest, MissingComponentIsLoggedAndTheTweenTouchesNothing) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ITween>(SceneObject&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"image fade",
         [](SceneObject& o) {
             return std::make_unique<CTweenFade>(o, 0, 0.25f, TargetType::Image, true);
         },
         "has no Image"},
        {"text colour",
         [](SceneObject& o) {
             return std::make_unique<CTweenFade>(o, 0, 0.25f, TargetType::Text, false);
         },
         "has no Text"},
        {"sprite renderer fade",
         [](SceneObject& o) {
             return std::make_unique<CTweenFade>(o, 0, 0.25f, TargetType::SpriteRenderer, false);
         },
         "has no graphic"},
        {"image move",
         [](SceneObject& o) {
             return std::make_unique<CTweenMove>(o, Vec2{5, 5}, 0.25f, Easing::Linear,
                                                 TargetType::Image);
         },
         "has no Image"},
    };
    for (const Case& c : cases) {
        // Contains looks through what has been logged so far, and two of the rows expect the same
        // "has no Image" message, so without clearing the later row could pass on the earlier
        // row's entry.
        run.rt.log.Clear();
        SceneObject& o = Make("Bare", false, false);
        // A position other than the origin, so that both a move towards {5, 5} and a reset to zero
        // would be seen.
        o.rect.anchoredPosition = {1, 2};
        auto tween = c.make(o);
        EXPECT_TRUE(run.rt.log.Contains("Bare: tween target: the object " + std::string(c.logged)))
            << c.name;
        tween->Play();
        // The cap turns a tween that never finishes into a failed expectation instead of a hanging
        // test.
        int updates = 0;
        while (tween->UpdateTween(0.125f) && updates < 100) ++updates;
        EXPECT_LT(updates, 100) << c.name;
        EXPECT_EQ(o.rect.anchoredPosition, (Vec2{1, 2})) << c.name;
    }
}

TEST_F(TweenTargetsTest, PropertyATargetTypeLacksIsLogged) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> make;
        const char* logged;
    };
    // The tweens are temporaries that are gone at the end of their statement and are not played,
    // so the message has to come from construction.
    const Case cases[] = {
        {"move a canvas group",
         [](SceneObject& o) {
             CTweenMove(o, Vec2{1, 1}, 1, Easing::Linear, TargetType::CanvasGroup);
         },
         "tween target CanvasGroup has no position to tween"},
        {"rotate a text",
         [](SceneObject& o) { CTweenRotation(o, 90, 1, Easing::Linear, TargetType::Text); },
         "tween target Text has no rotation to tween"},
        {"count on an image",
         [](SceneObject& o) { CTweenNumber("n", TargetType::Image, o, NumberData()); },
         "tween target Image has no number to tween"},
        {"fade a rect", [](SceneObject& o) { CTweenFade(o, 0, 1, TargetType::UIRect, false); },
         "tween target UIRect has no alpha to tween"},
        {"unknown target type",
         [](SceneObject& o) {
             CTweenScale(o, Vec2{1, 1}, 1, 0, Easing::Linear, TargetType(9));
         },
         "tween target type 9 is unknown"},
    };
    for (const Case& c : cases) {
        run.rt.log.Clear();
        // The object has both an Image and a Text, so no row can fail for want of one of these
        // components. What is refused is the pairing of property and target type, or in the last
        // row a type value the factory does not know, which is reported by its number.
        SceneObject& o = Make("Odd", true, true);
        c.make(o);
        EXPECT_TRUE(run.rt.log.Contains(std::string("Odd: ") + c.logged)) << c.name;
    }
}

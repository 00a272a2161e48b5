// The concrete tweens: how their step descriptions become steps when played, their
// constructors, and the completion callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/tween/core/CTweenColor.h"
#include "yamble/tween/core/CTweenFade.h"
#include "yamble/tween/core/CTweenMove.h"
#include "yamble/tween/core/CTweenNumber.h"
#include "yamble/tween/core/CTweenRotation.h"
#include "yamble/tween/core/CTweenScale.h"

using namespace Yamble::Tween;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vec2;
using Yamble::Generic::RangeData;

namespace {

class ConcreteTweensTest : public testing::Test {
  protected:
    ConcreteTweensTest() { box.AddComponent<Engine::Image>(); }

    // Updates until finished; the number of updates, the last one included.
    static int RunToEnd(ITween& tween, float dt) {
        // Starts at 1 because the update that returns false leaves the loop without being counted.
        // A tween that ends on its first update gives 1, and one that never ends stops at 1000.
        int updates = 1;
        while (tween.UpdateTween(dt) && updates < 1000) ++updates;
        return updates;
    }
    Engine::Image& Image() { return *box.GetComponent<Engine::Image>(); }

    Testing::HeadlessRun run;
    SceneObject box{"Box"};
};

// A relative, linear move of one second without delay. With updates of 0.25 s each step takes four
// blending updates, and the sums are exact in binary, so positions can be compared for equality.
MoveData By(Vec2 delta) {
    return MoveData(delta, 1, TweenType::By, Easing::Linear, 0);
}

}  // namespace

TEST_F(ConcreteTweensTest, ByStepsAddToWhereThePreviousStepEnds) {
    CTweenMove move("slide", TargetType::UIRect, box, MakeSteps({By({0, 300}), By({500, 0})}));
    int calls = 0;
    // The setter returns the tween, so it can be chained with Start.
    move.SetCompleteCallback([&] { ++calls; }).Start();
    std::vector<Vec2> ends;
    while (move.UpdateTween(0.25f)) {
        // The first step is at exactly (0, 300) once its progress reaches 1, before the second
        // step moves on from there. A second step counted from the original (0, 0) would end at
        // (500, 0) and not at (500, 300).
        if (box.rect.anchoredPosition == Vec2{0, 300}) ends.push_back(box.rect.anchoredPosition);
    }
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{500, 300}));
    EXPECT_FALSE(ends.empty());  // the first step ended at (0, 300)
    // One call only because the loop stops at the first false; updating further would call back
    // again.
    EXPECT_EQ(calls, 1);
}

TEST_F(ConcreteTweensTest, FastForwardJumpsToTheLastEndWithoutCallingBack) {
    CTweenMove move("slide", TargetType::UIRect, box, MakeSteps({By({0, 300}), By({500, 0})}));
    int calls = 0;
    move.SetCompleteCallback([&] { ++calls; }).Start();
    move.UpdateTween(0.25f);
    move.UpdateTween(0.25f);
    // Only (0, 75) has been reached: one waiting update and a quarter of the first step. The jump
    // still has to include the second step, which has not begun, so the ends of By steps must be
    // known without playing through them.
    move.FastForward();
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{500, 300}));
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(calls, 0);
    // Stopping after the jump must not deliver the callback late either. Code that relies on the
    // callback has to let the tween finish through updates.
    move.Stop();
    EXPECT_EQ(calls, 0);
}

TEST_F(ConcreteTweensTest, RepetitionsReplayTheNumbersFixedAtPlay) {
    CTweenMove move("step", TargetType::UIRect, box, MakeSteps({By({10, 0})}), LoopData(2));
    move.Play();
    RunToEnd(move, 0.25f);
    // A By step is turned into fixed start and end values once per Play, and the repetitions reuse
    // them. If each repetition added its 10 again, x would end beyond 10.
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{10, 0}));
    move.Play();  // a new play starts from where the object is now
    RunToEnd(move, 0.25f);
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{20, 0}));
}

TEST_F(ConcreteTweensTest, CallbackRunsOnTheFinishingUpdateAndOnEveryLaterOne) {
    CTweenScale scale(box, Vec2{2, 2}, 0.25f, 0, Easing::Linear, TargetType::UIRect);
    int calls = 0;
    scale.SetCompleteCallback([&] { ++calls; }).Start();
    std::vector<int> callsAfter;
    for (int i = 0; i < 5; ++i) {
        // Updating goes on past the end on purpose. Whoever drives a bare tween has to stop once
        // UpdateTween returns false, or the callback runs again on each further update.
        scale.UpdateTween(0.25f);
        callsAfter.push_back(calls);
    }
    // A waiting update, a blend to progress 1, then the finishing update.
    EXPECT_EQ(callsAfter, (std::vector<int>{0, 0, 1, 2, 3}));
}

TEST_F(ConcreteTweensTest, CallbackMayDestroyItsOwnTween) {
    auto tween =
        std::make_unique<CTweenMove>(box, Vec2{10, 10}, 0.25f, Easing::Linear, TargetType::UIRect);
    // The callback frees the tween while its UpdateTween is still running. After calling back,
    // UpdateTween must therefore not touch any member, and its return value must not depend on
    // one. The lambda holds `tween` by reference, so the pointer has to outlive the loop.
    tween->SetCompleteCallback([&] { tween.reset(); }).Start();
    while (tween && tween->UpdateTween(0.25f)) {
    }
    EXPECT_EQ(tween, nullptr);
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{10, 10}));
}

TEST_F(ConcreteTweensTest, FlipOnStartSnapsTheAlphaBeforeFading) {
    struct Case {
        // `snapped` is the alpha the fade jumps to on Play. It depends on the target and not on
        // `startAlpha`: a target of 1 snaps to 0, while 0 and 0.5 snap to 1.
        float startAlpha, target, snapped;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{0.3f, 0, 1}, Case{0.6f, 0.5f, 1}}) {
        Image().color.a = c.startAlpha;
        CTweenFade fade(box, c.target, 1, TargetType::Image, true);
        fade.Play();
        // Checked before any update, so Play itself has to write the snapped alpha. Left to the
        // first update, the old alpha would stay visible until then.
        EXPECT_EQ(Image().color.a, c.snapped) << c.target;
        fade.UpdateTween(0.25f);
        EXPECT_EQ(Image().color.a, c.snapped) << c.target;  // waiting at the snapped start
        fade.UpdateTween(0.25f);
        // For the last case this is 1 + 0.25 * (0.5 - 1) = 0.875. A blend from the alpha found,
        // 0.6, would give 0.575 instead.
        EXPECT_FLOAT_EQ(Image().color.a, c.snapped + 0.25f * (c.target - c.snapped)) << c.target;
        RunToEnd(fade, 0.25f);
        EXPECT_EQ(Image().color.a, c.target);
    }
    // Without the flip the fade starts from the alpha it finds.
    Image().color.a = 0.5f;
    CTweenFade plain(box, 1, 1, TargetType::Image, false);
    plain.Play();
    EXPECT_EQ(Image().color.a, 0.5f);
}

TEST_F(ConcreteTweensTest, RotationStepsStartFromTheFoldedAngle) {
    struct Case {
        const char* name;
        // The z angle placed on the object before Play; it may lie outside the folded range that
        // the tween starts from.
        float stored;
        std::vector<RotationData> steps;
        float firstShown, end;
    };
    // Folding turns 270 into 270 - 360 = -90, the same direction under another number. A To step
    // to 0 then turns 90 degrees and not 270, and a By step of 90 ends at -90 + 90 = 0. Only the
    // start is folded: an end of 270 or 200 is shown as given.
    const Case cases[] = {
        {"To from 270 runs from -90", 270, {RotationData(0, 1, Easing::Linear, 0)}, -90, 0},
        {"By from 270 adds to -90",
         270,
         {RotationData(90, TweenData(TweenType::By, Easing::Linear,
                                     std::make_shared<Yamble::Generic::TimeData>(1)))},
         -90,
         0},
        {"a step after one that ended above 180 starts folded",
         0,
         {RotationData(270, 0.5f, Easing::Linear, 0), RotationData(200, 0.5f, Easing::Linear, 0)},
         0,
         200},
    };
    for (const Case& c : cases) {
        box.rect.localEulerAngles = {0, 0, c.stored};
        CTweenRotation spin("spin", TargetType::UIRect, box, MakeSteps(c.steps));
        spin.Play();
        // This update only waits, yet it writes the start angle, which is how the stored 270
        // already reads -90 in the check below. The step of 0.125 is exact in binary, so angles
        // can be compared with ==.
        spin.UpdateTween(0.125f);
        EXPECT_EQ(box.rect.localEulerAngles.z, c.firstShown) << c.name;
        std::vector<float> shown;
        while (spin.UpdateTween(0.125f)) shown.push_back(box.rect.localEulerAngles.z);
        EXPECT_EQ(box.rect.localEulerAngles.z, c.end) << c.name;
        if (c.steps.size() == 2) {
            // The second step waits at 270 folded to -90, then blends -90 -> 200.
            EXPECT_NE(std::find(shown.begin(), shown.end(), -90.0f), shown.end()) << c.name;
        }
    }
}

TEST_F(ConcreteTweensTest, ColourTweenBlendsAllFourChannels) {
    Image().color = {0, 0, 0, 0};
    CTweenColor tint(box, Color{1, 0.5f, 0.25f, 1}, 1, 0, Easing::Linear, TargetType::Image);
    tint.Play();
    tint.UpdateTween(0.5f);
    // The update before this one only waits, so this one brings the progress to 0.5 of one second.
    // Each channel is then half its target, since all four start at 0.
    tint.UpdateTween(0.5f);
    EXPECT_EQ(Image().color, (Color{0.5f, 0.25f, 0.125f, 0.5f}));
    RunToEnd(tint, 0.5f);
    EXPECT_EQ(Image().color, (Color{1, 0.5f, 0.25f, 1}));
}

// Each constructor: the id it gives, and that duration and delay land where they belong
// (the first update that moves comes right after the delay; the tween ends after both).
TEST_F(ConcreteTweensTest, ConstructorsSetIdDurationAndDelay) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ITween>(SceneObject&)> make;
        const char* id;
        // Both are multiples of the 0.125 s update used below, so each converts to a whole number
        // of updates.
        float duration, delay;
    };
    // Some of the cases below capture this lambda and `ui` by reference, so their `make` functions
    // can be called only within this test.
    const auto time = [](float duration, float delay) {
        return std::make_shared<Yamble::Generic::TimeData>(duration, delay);
    };
    const TargetType ui = TargetType::UIRect;
    // Each case aims at a value different from the one the object starts with; otherwise no change
    // would be seen and `firstMove` would stay 0.
    const Case cases[] = {
        {"move (id, object, pos, duration, ease, type)",
         [](SceneObject& o) {
             return std::make_unique<CTweenMove>("m", o, Vec2{9, 9}, 0.5f, Easing::Linear,
                                                 TargetType::UIRect);
         },
         "m", 0.5f, 0},
        {"move (object, pos, duration range, ease, type)",
         [](SceneObject& o) {
             // A range made from one number has to give exactly that duration, or the count of
             // updates below would vary.
             return std::make_unique<CTweenMove>(o, Vec2{9, 9}, RangeData(0.5f), Easing::Linear,
                                                 TargetType::UIRect);
         },
         "Box", 0.5f, 0},
        {"move (target type, object, MoveData)",
         [](SceneObject& o) {
             return std::make_unique<CTweenMove>(
                 TargetType::UIRect, o,
                 MoveData(Vec2{9, 9}, 0.5f, TweenType::To, Easing::Linear, 0.25f));
         },
         "Box", 0.5f, 0.25f},
        {"move (object, MoveData array, type)",
         [](SceneObject& o) {
             return std::make_unique<CTweenMove>(
                 o, MakeSteps({MoveData(Vec2{9, 9}, 0.75f, TweenType::To, Easing::Linear, 0.25f)}),
                 TargetType::UIRect);
         },
         "Box", 0.75f, 0.25f},
        {"scale (id, object, scale, duration, delay, ease, type)",
         [](SceneObject& o) {
             return std::make_unique<CTweenScale>("s", o, Vec2{2, 2}, 0.75f, 0.25f, Easing::Linear,
                                                  TargetType::UIRect);
         },
         "s", 0.75f, 0.25f},
        {"scale (type, object, ScaleData, LoopData)",
         [&](SceneObject& o) {
             return std::make_unique<CTweenScale>(
                 ui, o, ScaleData(Vec2{2, 2}, TweenData(time(0.5f, 0.25f))), LoopData());
         },
         "Box", 0.5f, 0.25f},
        {"rotation (object, rotation, duration, ease, type)",
         [](SceneObject& o) {
             return std::make_unique<CTweenRotation>(o, 90, 0.75f, Easing::Linear,
                                                     TargetType::UIRect);
         },
         "Box", 0.75f, 0},
        {"rotation (id, type, object, RotationData)",
         [](SceneObject& o) {
             return std::make_unique<CTweenRotation>("r", TargetType::UIRect, o,
                                                     RotationData(90, 0.5f, Easing::Linear, 0.25f));
         },
         "r", 0.5f, 0.25f},
        {"fade (object, alpha, duration, delay, ease, type)",
         [](SceneObject& o) {
             return std::make_unique<CTweenFade>(o, 0.0f, 0.75f, 0.25f, Easing::Linear,
                                                 TargetType::Image);
         },
         "Box", 0.75f, 0.25f},
        {"fade (id, type, object, array, loop, flip)",
         [&](SceneObject& o) {
             return std::make_unique<CTweenFade>(
                 "f", TargetType::Image, o, MakeSteps({FadeData(0, TweenData(time(0.5f, 0.5f)))}),
                 LoopData(), false);
         },
         "f", 0.5f, 0.5f},
        {"colour (object, colour, duration, delay, ease, type)",
         [](SceneObject& o) {
             return std::make_unique<CTweenColor>(o, Color{0, 0, 0, 0}, 0.5f, 0.25f, Easing::Linear,
                                                  TargetType::Image);
         },
         "Box", 0.5f, 0.25f},
        {"number (id, type, object, NumberData, LoopData)",
         [](SceneObject& o) {
             // The text changes from the first blending update on, because 0 to 100 over six
             // updates advances by more than 16 each time.
             return std::make_unique<CTweenNumber>(
                 "n", TargetType::Text, o,
                 NumberData(0, 100, Easing::Linear, Yamble::Generic::TimeData(0.75f, 0.25f)),
                 LoopData());
         },
         "n", 0.75f, 0.25f},
    };
    // A power of two, so sums and quotients are exact. With a step such as 0.1, rounding could
    // make the int() conversions below one too small.
    const float dt = 0.125f;
    for (const Case& c : cases) {
        // A new object for each case, so nothing the previous tween left behind counts as
        // movement. Its name is also the id expected from the constructors that take none.
        SceneObject o("Box");
        o.AddComponent<Engine::Image>();
        o.AddComponent<Engine::Text>().text = "x";
        auto tween = c.make(o);
        EXPECT_EQ(tween->TweenId(), c.id) << c.name;
        tween->Play();
        // Everything the cases can change is compared together, so one test fits every target
        // type. The tuple holds copies; with references, `start` would follow the object and never
        // differ from it.
        const auto state = [&] {
            return std::tuple(o.rect.anchoredPosition, o.rect.localScale, o.rect.localEulerAngles,
                              o.GetComponent<Engine::Image>()->color,
                              o.GetComponent<Engine::Text>()->text);
        };
        tween->UpdateTween(dt);
        // Taken after the first update and not before it, because the waiting update may itself
        // write the start value. That write must not be mistaken for the first movement.
        const auto start = state();
        int firstMove = 0, updates = 1;
        while (tween->UpdateTween(dt) && updates < 100) {
            ++updates;
            // `updates` has already been raised, so this is the number of the update counted from
            // 1, the one made before the loop included.
            if (!firstMove && state() != start) firstMove = updates;
        }
        // Counts the finishing update, which returned false and so left the loop before being
        // added.
        ++updates;
        // With a delay of 0.25 this is 2 + 1 = 3, because an elapsed time equal to the delay still
        // waits; movement then begins on update 4. A duration of 0.75 adds six blending updates
        // and a finishing one, ten in all. Without a delay there is still one waiting update.
        const int waiting = int(c.delay / dt) + 1;  // elapsed must pass the delay
        EXPECT_EQ(firstMove, waiting + 1) << c.name;
        EXPECT_EQ(updates, waiting + int(c.duration / dt) + 1) << c.name;
    }
}

TEST_F(ConcreteTweensTest, StepArraysAreSharedWithTheirOwner) {
    std::vector<MoveData> designer{MoveData(Vec2{10, 0}, 0.25f, TweenType::To, Easing::Linear, 0)};
    // Unowned wraps the vector without taking it over, so `designer` must outlive the tween. Being
    // declared first, it is destroyed last.
    CTweenMove move("m", TargetType::UIRect, box, Unowned(designer));
    move.Play();
    RunToEnd(move, 0.25f);
    ASSERT_EQ(box.rect.anchoredPosition, (Vec2{10, 0}));
    designer[0].m_pos = {0, 40};  // an edit after building reaches the next play
    // The steps are worked out anew from the descriptions on each Play. Had they been fixed when
    // the tween was built, this play would end at (10, 0) again.
    move.Play();
    RunToEnd(move, 0.25f);
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{0, 40}));
}

TEST_F(ConcreteTweensTest, StepDescriptionsLoadFromDesignerData) {
    // Enum fields are stored as plain numbers: 1 reads as By and 22 as InBack, so renumbering
    // either enum would change the meaning of existing data. The second step leaves out `m_tween`
    // to test the defaults.
    const auto json = nlohmann::json::parse(R"([
        {"m_pos": [1, 2], "m_tween": {"m_tweenType": 1, "m_easeType": 22,
                                      "m_timeData": {"duration": {"min": 1, "max": 2},
                                                     "delay": {"min": 0.5, "max": 0.5}}}},
        {"m_pos": [3, 4]}
    ])");
    Engine::LoadContext ctx("test.scene.json", nullptr);
    std::vector<MoveData> steps;
    ASSERT_TRUE(Engine::Codec<std::vector<MoveData>>::Read(json, steps, ctx));
    // Problems are gathered in the context apart from the returned success, so both are checked.
    EXPECT_TRUE(ctx.problems.empty());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].m_pos, (Vec2{1, 2}));
    EXPECT_EQ(steps[0].m_tween.m_tweenType, TweenType::By);
    EXPECT_EQ(steps[0].m_tween.m_easeType, Easing::InBack);
    EXPECT_EQ(steps[0].m_tween.m_timeData->duration.max, 2);
    EXPECT_EQ(steps[0].m_tween.m_timeData->delay.min, 0.5f);
    // A step without timing data still gets a time object, with a duration of 0, so the pointer
    // can be followed without a null check.
    EXPECT_EQ(steps[1].m_tween.m_timeData->duration.max, 0);
    // Compares the pointers and not the values: each step read must have its own time object, or
    // changing the timing of one would change the other.
    EXPECT_NE(steps[0].m_tween.m_timeData, steps[1].m_tween.m_timeData);

    // Reading into a record whose time data is shared leaves the other holder alone.
    MoveData original;
    // Copying the record copies only the pointer to its time data. Writing 3 through that pointer
    // would change `original` as well, so Read has to give `copy` a separate time object.
    MoveData copy = original;
    Engine::Codec<MoveData>::Read(
        nlohmann::json::parse(R"({"m_tween": {"m_timeData": {"duration": {"min": 3, "max": 3}}}})"),
        copy, ctx);
    EXPECT_EQ(copy.m_tween.m_timeData->duration.max, 3);
    EXPECT_EQ(original.m_tween.m_timeData->duration.max, 0);
}

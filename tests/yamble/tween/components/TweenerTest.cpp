// The code-built tweens (pulse, fades, slides) and the wrapper that plays one with a
// completion callback.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "yamble/tween/components/Tweener.h"

namespace {

using Engine::SceneObject;
using Engine::Vec2;
using Yamble::Tween::ITween;
using Yamble::Tween::TargetType;
using Yamble::Tween::Tweener;

class TweenerTest : public testing::Test {
  protected:
    // The two coordinates differ, so a slide along the wrong axis cannot pass by accident. The
    // slide cases below all count from this resting place.
    TweenerTest() {
        box.AddComponent<Engine::Image>();
        box.rect.anchoredPosition = {100, 200};
    }
    float Alpha() { return box.GetComponent<Engine::Image>()->color.a; }

    // Declared before `box` so that it is constructed first and destroyed last; the object and its
    // components live entirely within the run.
    Testing::HeadlessRun run;
    SceneObject box{"Box"};
};

// ---------------------------------------------------------------------------------------
// Builders: what the property does from Play to the end.

struct BuilderCase {
    const char* name;
    // Building may already change the object, as the slides do, so `prepare` has to come first and
    // `read` is used only after Play.
    std::function<std::unique_ptr<ITween>(SceneObject&)> build;
    std::function<void(SceneObject&)> prepare;  // before building
    std::function<float(SceneObject&)> read;
    float atPlay;  // right after Play
    // The value right after Play counts too, so a tween that only falls has its peak equal to
    // `atPlay`.
    float peak;    // the largest value seen
    float end;
};

float ScaleX(SceneObject& o) {
    return o.rect.localScale.x;
}
float ImageAlpha(SceneObject& o) {
    return o.GetComponent<Engine::Image>()->color.a;
}
// The fixture adds no CanvasGroup, so this can be read only once building or playing the tween has
// supplied one.
float GroupAlpha(SceneObject& o) {
    return o.GetComponent<Engine::CanvasGroup>()->alpha;
}
float PosX(SceneObject& o) {
    return o.rect.anchoredPosition.x;
}
float PosY(SceneObject& o) {
    return o.rect.anchoredPosition.y;
}
void SetAlpha(SceneObject& o, float a) {
    o.GetComponent<Engine::Image>()->color.a = a;
}

class TweenerBuilderTest : public TweenerTest, public testing::WithParamInterface<BuilderCase> {};

TEST_P(TweenerBuilderTest, PlaysFromTheStartToTheEnd) {
    const BuilderCase& c = GetParam();
    if (c.prepare) c.prepare(box);
    std::unique_ptr<ITween> tween = c.build(box);
    EXPECT_EQ(tween->TweenId(), "Box");
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    // No update has run yet, so a snapped value must already be in place here. FadeOut, for
    // example, is prepared at 0.3 and has to read 1.
    EXPECT_NEAR(c.read(box), c.atPlay, 1e-4f);
    float peak = c.read(box);
    // The body is skipped for the update that returns false, so the final value is left to the
    // `end` check. The guard stops a tween that never finishes after 1000 updates.
    for (int guard = 0; guard < 1000 && tween->UpdateTween(0.02f); ++guard)
        peak = std::max(peak, c.read(box));
    EXPECT_NEAR(peak, c.peak, 1e-4f);
    EXPECT_NEAR(c.read(box), c.end, 1e-4f);
}

// The pulse counts are odd because every pass up needs a pass back: 1 gives up and back, 3 gives
// that twice, and both end at scale 1. An even count would leave the object enlarged.
INSTANTIATE_TEST_SUITE_P(
    Tweener, TweenerBuilderTest,
    testing::Values(
        BuilderCase{"PulseUpAndBack",
                    [](SceneObject& o) { return Tweener::Pulse(o, 1.05f, 0.1f, 1); }, nullptr,
                    ScaleX, 1, 1.05f, 1},
        BuilderCase{"PulseTwice", [](SceneObject& o) { return Tweener::Pulse(o, 2, 0.1f, 3); },
                    nullptr, ScaleX, 1, 2, 1},
        BuilderCase{"FadeInSnapsTransparentFirst",
                    [](SceneObject& o) { return Tweener::FadeIn(o, TargetType::Image, 0.2f); },
                    nullptr, ImageAlpha, 0, 1, 1},
        BuilderCase{"FadeOutSnapsOpaqueFirst",
                    [](SceneObject& o) { return Tweener::FadeOut(o, TargetType::Image, 0.2f); },
                    [](SceneObject& o) { SetAlpha(o, 0.3f); }, ImageAlpha, 1, 1, 0},
        BuilderCase{"FadeToHalf",
                    [](SceneObject& o) { return Tweener::Fade(o, 0.5f, TargetType::Image, 0.2f); },
                    nullptr, ImageAlpha, 1, 1, 0.5f},
        BuilderCase{
            "FadeInOnAGroup",
            [](SceneObject& o) { return Tweener::FadeIn(o, TargetType::CanvasGroup, 0.2f); },
            nullptr, GroupAlpha, 0, 1, 1},
        BuilderCase{"FadeInOutEndsTransparent",
                    [](SceneObject& o) { return Tweener::FadeInOut(o, 0.2f, TargetType::Image); },
                    nullptr, ImageAlpha, 0, 1, 0},
        BuilderCase{"SlideFromBottomRises",
                    [](SceneObject& o) { return Tweener::SlideFromBottom(o.rect, 0.3f); }, nullptr,
                    PosY, 190, 200, 200},
        BuilderCase{"SlideFromRightMovesLeft",
                    [](SceneObject& o) { return Tweener::SlideFromRight(o.rect, 0.3f); }, nullptr,
                    PosX, 110, 110, 100},
        BuilderCase{"SlideFromAnyOffset",
                    [](SceneObject& o) {
                        // The offset is the distance travelled, not the starting displacement: the
                        // start is the resting place minus the offset, 100 - (-50) = 150, and the
                        // slide then runs back to 100.
                        return Tweener::Slide(o.rect, {-50, 0}, 0.3f);
                    },
                    nullptr, PosX, 150, 150, 100}),
    [](const testing::TestParamInfo<BuilderCase>& info) { return std::string(info.param.name); });

TEST_F(TweenerTest, PulseReachesItsScaleAfterItsDurationAndReturnsAfterTwice) {
    Tweener tweener(Tweener::Pulse(box, 1.05f, 0.1f, 1));
    int calls = 0;
    tweener.Play([&] { ++calls; });
    float t = 0;
    float peakAt = -1, endAt = -1;
    // The wrapper still returns true for the update that finishes, so the body runs once more
    // after the callback. Without that, `endAt` would stay at -1.
    while (tweener.Update(0.01f) && t < 5) {
        t += 0.01f;
        if (peakAt < 0 && ScaleX(box) >= 1.05f - 1e-5f) peakAt = t;
        if (calls == 1 && endAt < 0) endAt = t;
    }
    // The tolerances are one and a half updates here and two and a half below, because repeated
    // float steps of 0.01 may reach a boundary one update early or late.
    EXPECT_NEAR(peakAt, 0.11f, 0.015f);  // 0.1 s plus the waiting update
    EXPECT_NEAR(endAt, 0.23f, 0.025f);
    EXPECT_EQ(ScaleX(box), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenerTest, SlideMovesTheRectWhenBuiltNotWhenPlayed) {
    // Building alone puts the rect 10 below its resting place of 200. A slide that is built but
    // not yet played therefore already shows the object displaced.
    std::unique_ptr<ITween> tween = Tweener::SlideFromBottom(box.rect, 0.3f);
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{100, 190}));
}

// ---------------------------------------------------------------------------------------
// The wrapper.

TEST_F(TweenerTest, UpdateReportsTheFinishingUpdateOnceAfterCallingBack) {
    Tweener tweener(Tweener::FadeOut(box, TargetType::Image, 0.05f));
    EXPECT_FALSE(tweener.Update(0.02f));  // never played
    std::vector<bool> results;
    int calls = 0;
    tweener.Play([&] { ++calls; });
    EXPECT_TRUE(tweener.IsPlaying());
    // A bare tween calls back again on each update after its end. The four idle updates here show
    // that the wrapper does not pass that on: the count stays at 1.
    for (int i = 0; i < 8; ++i) results.push_back(tweener.Update(0.02f));
    // waiting, three blending updates (0.02, 0.04, 0.06 > 0.05 ends): true; then idle.
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tweener.IsPlaying());
}

TEST_F(TweenerTest, PlayingAgainFinishesTheRunningPassFirst) {
    // Building moves the rect to (100, 100), and the two updates below wait and then begin the
    // slide, so the second Play finds it partway.
    Tweener tweener(Tweener::Slide(box.rect, {0, 100}, 1));
    int first = 0, second = 0;
    tweener.Play([&] { ++first; });
    tweener.Update(0.1f);
    tweener.Update(0.1f);
    tweener.Play([&] { ++second; });  // jumps to (100, 200), then plays from there
    EXPECT_EQ(box.rect.anchoredPosition, (Vec2{100, 200}));
    while (tweener.Update(0.1f)) {
    }
    // Finishing the first pass early is not a completion: its callback is dropped without being
    // called, and only the one given to the second Play runs.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenerTest, TheCallbackMayPlayTheTweenerAgain) {
    Tweener tweener(Tweener::Pulse(box, 1.5f, 0.05f, 1));
    int rounds = 0;
    // A std::function is needed because a lambda cannot name itself. It captures by reference, so
    // `tweener`, `rounds` and `again` must all outlive the playing.
    std::function<void()> again = [&] {
        // This plays the tweener from inside its own Update, so the new callback must not be lost
        // when that Update winds up. Completions 1 and 2 start another round and the third does
        // not, which gives three rounds from one outside Play.
        if (++rounds < 3) tweener.Play(again);
    };
    tweener.Play(again);
    for (int guard = 0; guard < 200 && tweener.Update(0.02f); ++guard) {
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(ScaleX(box), 1);
}

TEST_F(TweenerTest, WithoutATweenAPlayCallsBackOnTheNextUpdate) {
    Tweener tweener(nullptr);
    int calls = 0;
    tweener.Play([&] { ++calls; });
    EXPECT_FALSE(tweener.IsPlaying());
    // With nothing to play, the first update stands in for the finishing one: it calls back and
    // returns true, and the next is idle. IsPlaying is false all along, so it does not tell
    // whether a callback is still pending.
    EXPECT_TRUE(tweener.Update(0.02f));
    EXPECT_FALSE(tweener.Update(0.02f));
    EXPECT_EQ(calls, 1);
}

}  // namespace

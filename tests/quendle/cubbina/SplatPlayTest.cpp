// Playing the splat game by tapping: what a tap shows, what pause does, how play ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "SplatRig.h"
#include "quendle/food/Constants.h"
#include "yamble/arcade/YArcShootObjectModel.h"

using Quendle::Cubbina::CBSplatObject;
using SplatTesting::SplatRig;

namespace {

constexpr const char* kScore = "Canvas/Hud/Score";
constexpr const char* kBest = "Canvas/Hud/Best/Value";
constexpr const char* kSplash = "Canvas/Splash";
constexpr const char* kPause = "Canvas/Pause";
constexpr const char* kOverlay = "Canvas/Overlay";
constexpr const char* kEndScreen = "Canvas/Screens/End";

// Keeps only the kinds whose hit sound is `hitSfx`.
void OnlyKind(SplatRig& rig, const std::string& hitSfx) {
    auto* sweet = rig.Get<CBSplatObject>("Templates/Sweet");
    ASSERT_NE(sweet, nullptr);
    std::erase_if(sweet->models, [&](const auto& m) { return m.hitSfx != hitSfx; });
    ASSERT_FALSE(sweet->models.empty());
}

// Frames until a sweet of the lane is well on screen; that sweet.
CBSplatObject* WaitForSweet(SplatRig& rig, const std::string& lane = "Top") {
    for (int i = 0; i < 1200; ++i) {
        if (rig.Game()->IsInteractable())
            if (CBSplatObject* sweet = rig.OnScreen(lane)) return sweet;
        rig.Frames(1);
    }
    ADD_FAILURE() << "no sweet came into sight in lane " << lane;
    return nullptr;
}

int ActiveEffects(const SplatRig& rig, const std::string& templateName) {
    int n = 0;
    for (const auto& child : rig.Find("Effects")->Children())
        n += child->name == templateName && child->ActiveSelf();
    return n;
}

float Distance(Engine::Color a, Engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

// The score pops in the bonus colour for a bonus kind and in the normal colour otherwise,
// and the tap shows the splash, the kind's particles and its sound where the sweet was.
TEST(SplatPlay, ATapScoresAndPopsTheScoreInTheKindsColour) {
    struct Case {
        const char* hitSfx;
        int points;
        Engine::Color pop;
        const char* effect;
    };
    const Case cases[] = {
        {"splat_golden_donut", 5, {0xa2 / 255.0f, 0x9b / 255.0f, 0xfe / 255.0f, 1}, "Bonus"},
        {"splat_candy_fish", 1, {0xfa / 255.0f, 0xb1 / 255.0f, 0xa0 / 255.0f, 1}, "Normal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitSfx);
        SplatRig rig;
        rig.Launch([&](SplatRig& r) { OnlyKind(r, c.hitSfx); });
        const Engine::Color initial = rig.Get<Engine::Text>(kScore)->color;
        CBSplatObject* sweet = WaitForSweet(rig);
        ASSERT_NE(sweet, nullptr);
        const Engine::Vec2 at = sweet->ObjectRect().Position();
        rig.Tap(sweet->Object());

        EXPECT_EQ(rig.TextOf(kScore), std::to_string(c.points));
        EXPECT_EQ(rig.TextOf(kBest), std::to_string(c.points));
        // One update of the half-second pop has run since the tap.
        const float t = rig.Dt() / 0.5f;
        const Engine::Text* score = rig.Get<Engine::Text>(kScore);
        EXPECT_LT(Distance(score->color, Engine::Color::Lerp(c.pop, initial, t)), 0.01f);
        EXPECT_NEAR(score->Rect().localScale.x, 1.1f - 0.1f * t, 1e-4f);
        EXPECT_TRUE(rig.Active(kSplash));
        EXPECT_LT(Engine::Vec2::Distance(rig.Find(kSplash)->rect.Position(), at), 20);
        EXPECT_EQ(ActiveEffects(rig, c.effect), 1);
        EXPECT_EQ(rig.Playing(c.hitSfx), 1);

        rig.Frames(rig.FramesIn(1.1f));  // both settle
        EXPECT_EQ(score->color, initial);
        EXPECT_FALSE(rig.Active(kSplash));
    }
}

// Pause freezes the phase it comes in: the countdown hides its number, play stops its sweets
// and its clock, and taps on sweets count for nothing.
TEST(SplatPlay, PauseFreezesTheCountdownAndPlayAndRefusesTaps) {
    for (const bool duringPlay : {false, true}) {
        SCOPED_TRACE(duringPlay ? "during play" : "during the countdown");
        SplatRig rig;
        rig.Launch();
        if (duringPlay)
            ASSERT_NE(WaitForSweet(rig), nullptr);
        else
            rig.Frames(30);
        const std::string time = rig.TextOf("Canvas/Hud/Time/Value");
        const int taps = rig.Playing("tap");
        rig.Tap(kPause);
        EXPECT_TRUE(rig.Game()->IsPaused.Value);
        EXPECT_TRUE(rig.Active(kOverlay));
        EXPECT_EQ(rig.Playing("tap"), taps + 1);
        EXPECT_EQ(rig.Active("Canvas/Countdown"), duringPlay);  // hidden only before play
        CBSplatObject* sweet = duringPlay ? rig.OnScreen("Top") : nullptr;
        const Engine::Vec2 before = sweet ? sweet->Pos() : Engine::Vec2{};
        if (sweet) rig.Tap(sweet->Object());
        rig.Frames(30);
        EXPECT_EQ(rig.TextOf(kScore), "0");
        EXPECT_FALSE(rig.Active(kSplash));
        EXPECT_EQ(rig.TextOf("Canvas/Hud/Time/Value"), time);
        if (sweet) {
            EXPECT_EQ(sweet->Pos(), before);
            EXPECT_TRUE(sweet->IsActive());
        }

        rig.Tap(kPause);
        EXPECT_FALSE(rig.Game()->IsPaused.Value);
        EXPECT_FALSE(rig.Active(kOverlay));
        EXPECT_TRUE(rig.Active("Canvas/Countdown"));
        rig.Frames(2);
        if (sweet) {
            EXPECT_NE(sweet->Pos(), before);
        }
    }
}

// At the end the sweets stop, the pause button goes, the end screen shows one of the logos
// with a praise line and confetti, the best score is saved, and taps count for nothing.
TEST(SplatPlay, TheEndShowsTheEndScreenSavesAndRefusesTaps) {
    SplatRig rig;
    rig.Launch([](SplatRig& r) { r.Game()->playTimeSec = 8; });
    for (int i = 0; i < 2; ++i)
        if (CBSplatObject* sweet = WaitForSweet(rig)) rig.Tap(sweet->Object());
    const std::string score = rig.TextOf(kScore);
    ASSERT_NE(score, "0");
    EXPECT_EQ(rig.SavedText(), R"({"highScore":0})");
    while (rig.Game()->IsPlaying()) rig.Frames(1);

    EXPECT_EQ(rig.SavedText(), R"({"highScore":)" + score + "}");
    EXPECT_TRUE(rig.Active(kEndScreen));
    EXPECT_FALSE(rig.Active(kPause));
    const auto* logo = rig.Get<Engine::Image>("Canvas/Screens/End/Panel/Logo");
    const auto& logos = rig.Game()->endLogoSprites;
    EXPECT_NE(std::find(logos.begin(), logos.end(), logo->sprite), logos.end());
    int praise = 0;
    for (std::string_view line : Quendle::Food::Constants::SfxEndings)
        praise += rig.Playing(std::string(line));
    EXPECT_EQ(praise, 1);
    EXPECT_EQ(ActiveEffects(rig, "End"), 1);

    CBSplatObject* frozen = nullptr;
    for (const char* lane : {"Top", "Middle", "Bottom"})
        if (!frozen) frozen = rig.OnScreen(lane);
    ASSERT_NE(frozen, nullptr);
    const Engine::Vec2 at = frozen->Pos();
    rig.Tap(frozen->Object());
    rig.Frames(30);
    EXPECT_EQ(rig.TextOf(kScore), score);
    EXPECT_EQ(frozen->Pos(), at);
    EXPECT_TRUE(frozen->IsActive());
}

// Each trip is a fresh random kind, fitted to 188 at most, facing the way it swims.
TEST(SplatPlay, EveryTripIsARandomKindFittedAndFacingItsWay) {
    SplatRig rig;
    rig.Launch([](SplatRig& r) {
        auto* sweet = r.Get<CBSplatObject>("Templates/Sweet");
        auto big = sweet->models.front();
        big.sprite = r.run->resources.LoadSprite("sprites/splat/bg");  // 1388 x 852
        sweet->models.push_back(big);
    });
    std::set<const Engine::Sprite*> kinds;
    bool bigSeen = false;
    for (int frame = 0; frame < rig.FramesIn(40); ++frame) {
        rig.Frames(1);
        for (const char* lane : {"Top", "Middle", "Bottom"})
            for (const auto& ref : rig.Lane(lane)->ActiveObjects()) {
                const auto* sweet = dynamic_cast<const CBSplatObject*>(ref.Get());
                const Engine::Image* img = sweet->GetComponent<Engine::Image>();
                ASSERT_EQ(img->sprite, sweet->CurObject()->sprite);
                kinds.insert(img->sprite.get());
                const Engine::Vec2 size = sweet->Size();
                EXPECT_LE(std::max(size.x, size.y), 188.01f);
                bigSeen =
                    bigSeen || (size.x > 187.9f && std::abs(size.y - 188 * 852 / 1388.0f) < 0.1f);
                const bool inLane = std::abs(sweet->Pos().x) < rig.Lane(lane)->Width() / 2;
                if (inLane) {  // swimming: right to left in the middle lane
                    EXPECT_EQ(sweet->ObjectRect().localScale.x,
                              std::string(lane) == "Middle" ? -1 : 1);
                }
            }
    }
    EXPECT_EQ(kinds.size(), 5u);  // the four shipped kinds and the big one
    EXPECT_TRUE(bigSeen);
}

// The bobbing is a step per frame at 60 frames a second: at any other rate it covers the
// same height in the same time.
TEST(SplatPlay, TheBobbingIsTheSameAtAnyFrameRate) {
    SplatRig rig;
    rig.Launch([](SplatRig& r) { OnlyKind(r, "splat_jelly_fish"); });
    CBSplatObject* sweet = WaitForSweet(rig);
    ASSERT_NE(sweet, nullptr);
    auto heightAfterOneSecond = [&](int frames) {
        const float dt = 1.0f / float(frames);
        sweet->SetPos({0, 0});
        rig.run->time.time = 0.2;
        for (int i = 0; i < frames; ++i) {
            rig.run->time.time += dt;
            sweet->MoveObject(dt, 1);
        }
        return sweet->Pos().y;
    };
    const float at60 = heightAfterOneSecond(60);
    ASSERT_GT(std::abs(at60), 5);
    EXPECT_NEAR(heightAfterOneSecond(30), at60, 0.05f * std::abs(at60));
    EXPECT_NEAR(heightAfterOneSecond(120), at60, 0.05f * std::abs(at60));
}

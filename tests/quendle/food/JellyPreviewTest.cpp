// The jelly page as laid out for the game, with the real sprites, played through both
// answers at the reference shape, 4:3 and 19.5:9. A picture of each stage can be kept (see
// PreviewRig.h).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "PreviewRig.h"
#include "quendle/food/QDJellyInjector.h"
#include "quendle/food/QDSubPageInjectJelly.h"

namespace {

using namespace PreviewTesting;

const std::string kPage = "Canvas/Pages/Jelly/";

// The answer, and for yes the jelly chosen (its button's name).
struct Answer {
    // Forms the start of the test's name and is handed to PreviewRig, so it must differ between
    // answers: gtest refuses two cases with one name.
    const char* name;
    const char* jelly;  // none: no
};
// gtest finds this by argument-dependent lookup and uses it in failure messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

using Case = std::tuple<Size, Answer>;

// gtest takes letters, digits and underscores here, so size.Name() has to keep to those too:
// "YesCustard_" is followed by the size's name.
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    const auto& [size, answer] = info.param;
    return std::string(answer.name) + "_" + size.Name();
}

class JellyPreview : public testing::TestWithParam<Case>, public PreviewRig {
  protected:
    JellyPreview()
        : PreviewRig("Jelly", std::get<0>(GetParam()), "", std::get<1>(GetParam()).name) {}
    // The checks sit here and not in the constructor because the ASSERT macros return from the
    // function, which a constructor does not allow. One frame runs before gc and the injector are
    // looked up.
    void SetUp() override {
        ASSERT_TRUE(loaded);
        Frames(1);
        ASSERT_TRUE(gc);
        injector = Find(kPage + "Suck/Injector").GetComponent<Quendle::Food::QDJellyInjector>();
        ASSERT_TRUE(injector);
    }

    Quendle::Food::QDJellyInjector* injector = nullptr;
};

TEST_P(JellyPreview, PlaysTheAnswerToItsEnd) {
    const Answer& answer = std::get<1>(GetParam());
    EXPECT_EQ(Sprite("Canvas/Bg"), "sprites/bg/jelly1");
    Seconds(0.9f);
    EXPECT_EQ(Banner(), "FILL THEM WITH JELLY?");
    Shot("1_question");
    if (!answer.jelly) {
        Tap(At(kPage + "Confirm/No"));
        // The page index changes with the tap itself, while the old page has until 0.9 s (0.3 +
        // 0.6) to become inactive.
        EXPECT_EQ(gc->CurPageIndex(), 1);
        Seconds(0.3f);
        Shot("2_declined");
        Seconds(0.6f);
        EXPECT_FALSE(Find("Canvas/Pages/Jelly").ActiveSelf());
        Shot("3_next_page");
        EXPECT_TRUE(NoErrors());
        return;
    }

    Tap(At(kPage + "Confirm/Yes"));
    Seconds(0.25f);
    Shot("2_question_fading");
    Seconds(0.3f);
    EXPECT_EQ(Banner(), "PICK A JELLY");
    Shot("3_panel");

    const std::string kind = answer.jelly;
    // A button is named after its sprite id with a capital first letter: "custard" gives
    // "Custard". The cast matters because toupper is undefined for negative char values.
    std::string button = kind;
    button[0] = char(std::toupper(static_cast<unsigned char>(button[0])));
    Tap(At(kPage + "Panel/" + button));
    EXPECT_EQ(Sprite(kPage + "Suck/Injector/Fill"), "sprites/game/jelly/fill/" + kind);
    EXPECT_EQ(Sprite(kPage + "Suck/Jar/Content"), "sprites/game/jelly/jar_fill/" + kind);
    Seconds(0.45f);
    Shot("4_flying_in");
    Seconds(0.7f);
    // By 1.15 s after the choice (0.45 + 0.7) the hand must be showing.
    EXPECT_TRUE(Find("Canvas/Tutor/Hand").ActiveSelf());
    Shot("5_jar_and_injector_in");

    Tap(At(kPage + "Suck/Injector/Pull"));
    Seconds(0.5f);
    Shot("6_drawing_up");
    Seconds(0.75f);
    EXPECT_EQ(Banner(), "FILL THE DONUTS");
    Shot("7_drawn_up");
    Seconds(1.0f);
    EXPECT_FALSE(injector->Disabled);
    Shot("8_ready_to_inject");

    auto& holes = Find(kPage + "Inject").GetComponent<Quendle::Food::QDSubPageInjectJelly>()->holes;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        SCOPED_TRACE(i);
        // Dragged towards the donut and let go short of the hole.
        const Vec2 from = injector->Rect().Position();
        // Covers 60% of the way, so a hole 100 units off is approached to 40 and the injector has
        // to do the rest after the release.
        const Vec2 to = from + (holes[i]->Rect().Position() - from) * 0.6f;
        Send(Kind::Down, from);
        // step / 12 reaches exactly 1 on the last turn, so the release comes where the last move
        // ended.
        for (int step = 1; step <= 12; ++step)
            Send(Kind::Move, from + (to - from) * (float(step) / 12));
        if (i == 0) {
            Shot("9_dragging");
        }
        Send(Kind::Up, to);
        Seconds(0.3f);
        if (i == 0) {
            Shot("10_injecting");
        }
        ASSERT_TRUE(WaitFor([&] { return holes[i]->Object().ActiveSelf(); }, 1));
        ASSERT_TRUE(holes[i]->sprite);
        EXPECT_EQ(holes[i]->sprite->path, "sprites/game/jelly/drop/" + kind);
        if (i + 1 == holes.size()) {
            Seconds(0.1f);
            Shot("11_all_filled");
        }
        // The next turn takes the injector's position as the start of its drag, so it must have
        // come to rest first.
        ASSERT_TRUE(WaitFor([&] { return !injector->IsMoving(); }, 1));
    }
    // No tap leads here: filling the last hole turns the page.
    EXPECT_EQ(gc->CurPageIndex(), 1);
    Seconds(0.9f);
    Shot("12_next_page");
    EXPECT_TRUE(NoErrors());
}

INSTANTIATE_TEST_SUITE_P(Answers, JellyPreview,
                         testing::Combine(testing::ValuesIn(kSizes),
                                          testing::Values(Answer{"No", nullptr},
                                                          Answer{"YesStrawberry", "strawberry"},
                                                          Answer{"YesCustard", "custard"},
                                                          Answer{"YesChocolate", "chocolate"})),
                         CaseName);

TEST(JellyPreviewScene, PassesTheSceneCheck) {
    EXPECT_EQ(SceneProblems("Jelly"), std::vector<std::string>{});
}

}  // namespace

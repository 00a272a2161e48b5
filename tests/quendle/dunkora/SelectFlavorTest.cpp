// The shipped flavour choice played with pointer taps: it says "pick a flavor" on arrival,
// each card carries its flavour into the game, and back returns to the menu.
#include <gtest/gtest.h>

#include <string>

#include "MenuRig.h"
#include "quendle/food/QDGameController.h"
#include "quendle/food/QDSystem.h"

using Quendle::Food::QDGameController;
using Quendle::Food::QDSystem;
using Testing::MenuRun;

TEST(SelectFlavor, EachCardChoosesItsFlavourAndOpensTheGame) {
    const struct {
        const char* card;
        const char* id;
    } cards[] = {{"Chocolate", "chocolate"}, {"Strawberry", "strawberry"}, {"Vanilla", "vanilla"},
                 {"Matcha", "matcha"},       {"Blueberry", "blueberry"},   {"Caramel", "caramel"}};
    // The run is built inside the loop, so every card starts from a new one; otherwise the check
    // that no flavour is selected yet could meet the previous card's choice.
    for (const auto& c : cards) {
        SCOPED_TRACE(c.card);
        MenuRun run;
        // Both sounds are watched before Start, so a voice line played on arrival is already
        // counted when the first frame has run.
        run.Watch("vo_select_flavor");
        run.Watch("tap");
        run.Start("SelectFlavor");
        run.Frames(1);
        EXPECT_EQ(run.Starts("vo_select_flavor").size(), 1u);
        ASSERT_FALSE(MenuRun::System<QDSystem>()->SelectedFood.has_value());

        run.Tap(std::string("Canvas/Cards/") + c.card);
        // The choice is checked straight after the tap, before the scene changes, and again below
        // through the Game scene's controller, which shows that the id survives the change.
        EXPECT_EQ(MenuRun::System<QDSystem>()->SelectedFood, c.id);
        EXPECT_EQ(run.Starts("tap").size(), 1u);
        ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Game"; }));
        run.Frames(1);
        auto* game = run.rt.scenes.Active().FindComponent<QDGameController>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->SelectedFood(), c.id);
    }
}

TEST(SelectFlavor, ACardSquashesWhilePressed) {
    MenuRun run;
    run.Start("SelectFlavor");
    run.Frames(1);
    Engine::SceneObject* card = run.Find("Canvas/Cards/Matcha");
    ASSERT_NE(card, nullptr);
    // The scale is read before the press because the expected squash is relative to it: 0.95 of
    // whatever the scene gives the card.
    const float scale = card->rect.localScale.x;
    run.Press(card->rect.Position());
    EXPECT_FLOAT_EQ(card->rect.localScale.x, scale * 0.95f);
    // The pointer leaves the card by 2000 units before it is released, so the card must regain its
    // scale without counting the release as a tap.
    run.Move(card->rect.Position() + Engine::Vec2{2000, 0});
    run.Release(card->rect.Position() + Engine::Vec2{2000, 0});
    EXPECT_FLOAT_EQ(card->rect.localScale.x, scale);
    run.Seconds(1);
    EXPECT_EQ(run.SceneName(), "SelectFlavor");  // released outside: no choice
}

TEST(SelectFlavor, BackReturnsToTheMenuWithoutAFlavour) {
    MenuRun run;
    run.Watch("tap");
    run.Start("SelectFlavor");
    run.Frames(1);
    run.Tap("Canvas/Back");
    EXPECT_EQ(run.Starts("tap").size(), 1u);
    ASSERT_TRUE(run.FramesUntil([&] { return run.SceneName() == "Menu"; }));
    EXPECT_FALSE(MenuRun::System<QDSystem>()->SelectedFood.has_value());
}

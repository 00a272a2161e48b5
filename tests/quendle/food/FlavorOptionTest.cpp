// The --flavor run option takes exactly the known flavours, and the known flavours are the
// ones the content ships a selection card for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"
#include "quendle/food/Flavors.h"

namespace Flavors = Quendle::Food::Flavors;

TEST(FlavorOption, EveryKnownFlavourReachesTheOptions) {
    for (std::string_view id : Flavors::Ids) {
        // Fresh options for each id, so a flavour left by the previous pass cannot satisfy the
        // check.
        App::Options o;
        EXPECT_EQ(App::ParseOptions({"--scene", "Game", "--flavor", std::string(id)}, o),
                  std::nullopt);
        EXPECT_EQ(o.flavor, id);
    }
}

TEST(FlavorOption, AnUnknownFlavourIsRefusedWithTheChoices) {
    // An unknown word, a wrong capital and a leading space: the match is exact, with no trimming
    // or case folding.
    for (const char* id : {"mint", "Matcha", " matcha"}) {
        App::Options o;
        const auto error = App::ParseOptions({"--flavor", id}, o);
        ASSERT_TRUE(error.has_value()) << id;
        EXPECT_EQ(*error,
                  "--flavor takes one of chocolate, strawberry, vanilla, matcha, "
                  "blueberry, caramel (not '" +
                      std::string(id) + "')");
        // The refused value must not be left behind in the options.
        EXPECT_TRUE(o.flavor.empty());
    }
}

TEST(FlavorOption, TheKnownFlavoursAreTheShippedSelectionCards) {
    std::vector<std::string> cards;
    // The path is relative, so the test has to run from the directory that holds content/.
    for (const auto& entry : std::filesystem::directory_iterator("content/sprites/select/card"))
        cards.push_back(entry.path().stem().string());
    std::vector<std::string> known(Flavors::Ids.begin(), Flavors::Ids.end());
    // Directory order is unspecified, so both lists are sorted; duplicates stay in, and two files
    // sharing a stem would fail the comparison.
    std::sort(cards.begin(), cards.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(cards, known);
}

// The built-in cross-promotion: its icons show in the scene named exactly "Menu", take turns
// rocking by their place in the row, and open their store page only through the parental gate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PromoRig.h"
#include "quendle/promo/QDLocalCrossPromoIcon.h"
#include "yamble/extensions/UIRectExt.h"

using Testing::PromoRig;

namespace {

// Loads scenes by name through a rig and reads back what the icons under the engine's
// "LocalPromo/Icons" do: whether they are active, how far they are turned, and which page a tap
// leads to. The rocking tests step the rig frame by frame, counting 60 frames to the second, and
// compare the measured times with the icon's index. Each test or loop pass builds its own rig, so
// no timer, scene or list of opened pages carries over from one case to the next.
struct SceneCase {
    const char* scene;
    bool shown;
};

class LocalPromoSceneTest : public testing::TestWithParam<SceneCase> {};

TEST_P(LocalPromoSceneTest, TheIconsShowOnlyInTheSceneNamedMenu) {
    PromoRig rig;
    // The icons are on show before the scene under test loads, so a false result means that the
    // change hid them, not that they had never appeared.
    rig.Visit("Menu");
    rig.Visit(GetParam().scene);
    EXPECT_EQ(rig.Engine("LocalPromo/Icons").ActiveInHierarchy(), GetParam().shown);
}

// The near misses rule out looser matching: "MainMenu" a search inside the name, "Menu2" a prefix,
// "menu" a comparison that ignores case.
INSTANTIATE_TEST_SUITE_P(LocalPromo, LocalPromoSceneTest,
                         testing::Values(SceneCase{"Menu", true}, SceneCase{"Game", false},
                                         SceneCase{"MainMenu", false}, SceneCase{"menu", false},
                                         SceneCase{"Menu2", false}),
                         [](const auto& i) { return std::string(i.param.scene); });

TEST(LocalPromo, TheFirstSceneCountsAndComingBackShowsThemAgain) {
    PromoRig rig;
    rig.Visit("Game");
    EXPECT_FALSE(rig.Engine("LocalPromo/Icons").ActiveInHierarchy());
    rig.Visit("Menu");
    EXPECT_TRUE(rig.Engine("LocalPromo/Icons").ActiveInHierarchy());
}

float Rotation(Engine::SceneObject& icon) {
    return Yamble::Core::UIRectExt::Rotation(icon.rect);
}

// Seconds from start until the icon first leaves upright, at most `limit`.
float FirstShake(PromoRig& rig, Engine::SceneObject& icon, float limit) {
    // The angle is read before the frame is run, so an icon already turned gives 0. A limit of 5
    // means at most 300 frames.
    for (int f = 0; f < int(limit * 60); ++f) {
        if (std::abs(Rotation(icon)) > 0.01f) return float(f) / 60;
        rig.Frames(1);
    }
    // No wait expected by the caller is negative, so an icon that never moves fails the comparison
    // there.
    return -1;
}

TEST(LocalPromo, EachIconWaitsItsPlaceInTheRowPlusOneSecondThenRocksWithinFourDegrees) {
    const std::vector<std::string> icons = {"Cupcake", "IceCream", "Cookie"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        PromoRig rig;
        rig.Visit("Menu");
        auto& icon = rig.Engine("LocalPromo/Icons/" + icons[i]);
        // Indexes 0, 1 and 2 should start at 1, 2 and 3 seconds; the tolerance of 0.05 is three
        // frames.
        EXPECT_NEAR(FirstShake(rig, icon, 5), float(i + 1), 0.05f) << icons[i];
        float lo = 0, hi = 0;
        auto* shake = icon.GetComponent<Quendle::Promo::QDLocalCrossPromoIcon>();
        // FirstShake has left the icon in mid-shake, so this loop follows it to its end. If it
        // were not shaking, both extremes would stay 0 and the checks for 4 degrees would fail.
        while (shake->IsShaking()) {
            lo = std::min(lo, Rotation(icon));
            hi = std::max(hi, Rotation(icon));
            rig.Frames(1);
        }
        EXPECT_NEAR(lo, -4, 0.01f) << icons[i];
        EXPECT_NEAR(hi, 4, 0.01f) << icons[i];
        EXPECT_EQ(Rotation(icon), 0) << icons[i];
        // ... and again after the same wait.
        rig.Seconds(float(i + 1) - 0.1f);
        // For the first icon this looks 0.9 seconds after the shake ended, and the next check at
        // 1.1 seconds, on either side of its wait of 1.
        EXPECT_FALSE(shake->IsShaking()) << icons[i];
        rig.Seconds(0.2f);
        EXPECT_TRUE(shake->IsShaking()) << icons[i];
    }
}

TEST(LocalPromo, ATapAsksTheGateAndAPassOpensTheStorePageOfThePlatform) {
    struct Case {
        Engine::DevicePlatform platform;
        const char* url;
    };
    for (const Case& c :
         {Case{Engine::DevicePlatform::Ios, "https://apps.apple.com/app/id0000000002"},
          Case{Engine::DevicePlatform::Android,
               "https://play.google.com/store/apps/details?id=com.quendle.icecream"}}) {
        PromoRig rig(c.platform);
        rig.Visit("Menu");
        rig.Tap(rig.Engine("LocalPromo/Icons/IceCream"));
        ASSERT_TRUE(PromoRig::Gate().IsShowing());
        EXPECT_TRUE(rig.Opened().empty());
        rig.Answer();
        // Comparing the whole list also proves that the page was opened just once.
        EXPECT_EQ(rig.Opened(), std::vector<std::string>{c.url});
    }
}

}  // namespace

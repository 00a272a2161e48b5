/*
 * Checks the helpers that choose a string by platform and measure the screen. They take no runtime
 * as an argument, so each check first builds one with the wanted settings and holds on to it while
 * it asks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "yamble/utils/AppSettings.h"
#include "yamble/utils/PlatformBasedString.h"
#include "yamble/utils/ScreenUtils.h"
#include "yamble/utils/Utils.h"

using Engine::DevicePlatform;
using Engine::StoreFlavour;
using namespace Yamble::Core;

namespace {

// Starts from fresh headless settings and overrides platform, store and window size. The default
// window is landscape.
std::unique_ptr<Engine::Runtime> RunWith(DevicePlatform platform, StoreFlavour store, int w = 1136,
                                         int h = 640) {
    Engine::Settings s = Testing::HeadlessSettings(Testing::HeadlessRun::FreshDataDir());
    s.platform = platform;
    s.store = store;
    s.windowWidth = w;
    s.windowHeight = h;
    auto rt = std::make_unique<Engine::Runtime>(s);
    rt->log.SetEcho(false);
    return rt;
}

}  // namespace

TEST(PlatformBasedString, IosDevicesTakeIosOtherwiseTheStoreFlavourDecides) {
    struct Case {
        DevicePlatform platform;
        StoreFlavour store;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {DevicePlatform::Ios, StoreFlavour::Google, "ios"},
        {DevicePlatform::Ios, StoreFlavour::Amazon, "ios"},
        {DevicePlatform::Android, StoreFlavour::Google, "google"},
        {DevicePlatform::Android, StoreFlavour::Amazon, "amazon"},
        {DevicePlatform::Other, StoreFlavour::Amazon, "amazon"},
        {DevicePlatform::Other, StoreFlavour::Google, "google"},
    };
    // Built once, before the first runtime, so the choice has to be made on each Get and not at
    // construction.
    const PlatformBasedString links{"ios", "google", "amazon", ""};
    for (const Case& c : cases) {
        auto rt = RunWith(c.platform, c.store);
        // Must come before the lookups, which go by what it stores.
        AppSettings::InitFromSettings(rt->settings);
        EXPECT_EQ(links.Get(), c.expected) << int(c.platform) << "/" << int(c.store);
        // The one-letter arguments match the first letter of the expected word, so "google" stands
        // for "g".
        EXPECT_EQ(PlatformUtil::GetStringByPlatform("i", "g", "a"), c.expected.substr(0, 1));
    }
    // This setting is static and would otherwise carry the last case into later tests.
    AppSettings::AndroidPlatform = AndroidPlatform::Google;
}

// The window is 640 wide and 1136 high, so the smaller side is the width here. The scaler divides
// the reference ratio by the screen's: 1.775 / 0.563 is about 3.15.
TEST(ScreenUtils, MeasuresTheScreenWhicheverWayItIsHeld) {
    auto rt = RunWith(DevicePlatform::Other, StoreFlavour::Google, 640, 1136);
    EXPECT_FLOAT_EQ(ScreenUtils::MinResolution(), 640);
    EXPECT_FLOAT_EQ(ScreenUtils::MaxResolution(), 1136);
    // A landscape reference on a portrait screen.
    EXPECT_FLOAT_EQ(Utils::AspectRatioScaler({1136, 640}), (1136.0f / 640) / (640.0f / 1136));
}

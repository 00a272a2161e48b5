// The busy overlay of the shared engine object: hidden at start, its icons light up one after
// another in a wave that repeats while it is shown.
#include <gtest/gtest.h>

#include "quendle/dunkora/QDLoader.h"
#include "quendle/shell/ShellRig.h"

using Quendle::Dunkora::QDLoader;

TEST(QDLoader, ShownItsIconsLightUpInARepeatingWaveAndHiddenItIsGone) {
    Testing::ShellRun run;
    run.Start("Menu");
    QDLoader* loader = Testing::ShellRun::System<QDLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->icons.size(), 5u);
    Engine::SceneObject& overlay = loader->loadingCanvas->Object();
    EXPECT_FALSE(overlay.ActiveSelf());

    loader->Show(true);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_TRUE(loader->loadingCanvas->enabled);
    auto alpha = [&](int i) { return loader->icons[std::size_t(i)]->color.a; };
    // Halfway through the first pass, after its delay: each icon a tenth behind the one before.
    run.Seconds(QDLoader::kWaveDelay + QDLoader::kWaveDuration / 2);
    const float lead = alpha(0);
    EXPECT_NEAR(lead, 0.5f, 0.05f);
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(alpha(i), lead - 0.1f * float(i), 1e-4f) << i;
    EXPECT_EQ(loader->icons[0]->color.r, 245 / 255.0f);

    // The next pass starts dark again.
    run.Seconds(QDLoader::kWaveDuration / 2 + QDLoader::kWaveDelay + 0.05f);
    EXPECT_LT(alpha(0), 0.2f);

    loader->Show(false);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FALSE(loader->loadingCanvas->enabled);
}

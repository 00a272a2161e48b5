// The scene loader's fade: tasks wait until the overlay is fully in, a second Load during the
// fade-in replaces the first, a busy queue refuses a new batch, and the overlay goes once
// the batch is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "quendle/dunkora/QDSceneLoader.h"

using Quendle::Dunkora::QDSceneLoader;
using Task = QDSceneLoader::Task;

namespace {

constexpr float kDt = 1.0f / 60.0f;

class QDSceneLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(run.Load("Loader", R"({"format": 1, "objects": [
          { "name": "Overlay", "components": [
              { "type": "QDSceneLoader", "canvasGroup": "@Overlay" }, { "type": "CanvasGroup" } ] } ]})"));
        loader = run.rt.scenes.Active().FindComponent<QDSceneLoader>(true);
        ASSERT_NE(loader, nullptr);
        loader->InitSystem();
    }

    // Records when it ran and how opaque the overlay was then.
    Task Recording(std::string name, float startDelay = 0) {
        return {[this, name] { calls.push_back({name, time, Alpha()}); }, startDelay, 0};
    }
    void Update() {
        time += kDt;
        loader->UpdateSystem(kDt);
        alphas.push_back(Alpha());
    }
    void Seconds(float s) {
        for (int i = 0; i < int(s / kDt + 0.5f); ++i) Update();
    }
    template <class F>
    bool UpdateUntil(F&& done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i) Update();
        return done();
    }
    bool Shown() const { return loader->Object().ActiveSelf(); }
    float Alpha() const { return loader->canvasGroup->alpha; }

    struct Call {
        std::string name;
        float time;
        float alpha;
    };
    Testing::HeadlessRun run;
    QDSceneLoader* loader = nullptr;
    std::vector<Call> calls;
    std::vector<float> alphas;
    float time = 0;
};

}  // namespace

TEST_F(QDSceneLoaderTest, TasksWaitForTheFullFadeInAndTheOverlayGoesAfterTheFadeOut) {
    EXPECT_FALSE(Shown());
    loader->Load({Recording("a"), Recording("b")});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(loader->IsBusy);  // held back while the overlay comes in

    ASSERT_TRUE(UpdateUntil([&] { return calls.size() == 2; }));
    EXPECT_GE(calls[0].time, QDSceneLoader::kFadeDuration);
    EXPECT_EQ(calls[0].alpha, 1.0f);
    EXPECT_EQ(calls[1].alpha, 1.0f);
    // Eased in: fully opaque well before the fade ends.
    EXPECT_EQ(alphas[int(0.25f / kDt)], 1.0f);

    // Full progress fades out; the overlay stays opaque for the first part of the way.
    const std::size_t fadeOutStart = alphas.size();
    EXPECT_TRUE(Shown());
    Seconds(0.25f);
    EXPECT_EQ(Alpha(), 1.0f);
    ASSERT_TRUE(UpdateUntil([&] { return !Shown(); }));
    const float fadeOut = float(alphas.size() - fadeOutStart) * kDt;
    EXPECT_NEAR(fadeOut, QDSceneLoader::kFadeDuration, 2 * kDt);
    EXPECT_LT(alphas[alphas.size() - 2], 0.9f);  // it did fall to nothing at the end
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(QDSceneLoaderTest, ASecondLoadDuringTheFadeInRestartsItAndLoadsOnlyTheSecondBatch) {
    loader->Load({Recording("first")});
    Seconds(0.3f);
    loader->Load({Recording("second")});
    EXPECT_EQ(Alpha(), 0.0f);  // the fade starts again
    const float secondAt = time;

    ASSERT_TRUE(UpdateUntil([&] { return !Shown(); }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "second");
    EXPECT_GE(calls[0].time - secondAt, QDSceneLoader::kFadeDuration);
}

TEST_F(QDSceneLoaderTest, ALoadWhileTheQueueIsBusyFadesInButOnlyTheRunningBatchRuns) {
    const struct {
        float slowDelay;
        const char* label;
    } cases[] = {
        {1.0f, "the new fade-in ends first: the queue refuses the batch"},
        {0.2f, "the running batch ends first: its fade-out replaces the fade-in"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        calls.clear();
        loader->Load({Recording("slow", c.slowDelay)});
        Seconds(0.6f);
        ASSERT_TRUE(loader->IsBusy);
        loader->Load({Recording("refused")});
        EXPECT_TRUE(Shown());

        ASSERT_TRUE(UpdateUntil([&] { return !Shown(); }));
        Seconds(1.0f);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].name, "slow");
        EXPECT_FALSE(loader->IsBusy);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(QDSceneLoaderTest, AnEmptyBatchLeavesTheOverlayHidden) {
    loader->Load({});
    EXPECT_FALSE(Shown());
    Seconds(1.0f);
    EXPECT_FALSE(Shown());
}

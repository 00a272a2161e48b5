#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/anim/CAnimations.h"

using Yamble::Anim::AnimData;
using Yamble::Anim::CAnimations;
using Yamble::Generic::RangeData;

namespace {

// A piece that carries designer-set animations, as the pouring stream does.
struct AnimHolder : Engine::Component {
    std::vector<AnimData> anims;
    template <class F>
    static void Describe(F& f) {
        f.Field("anims", &AnimHolder::anims);
    }
};

class CAnimationsTest : public testing::Test {
  protected:
    CAnimationsTest() {
        for (int i = 0; i < 3; ++i) {
            auto sprite = std::make_shared<Engine::Sprite>();
            sprite->path = "frame" + std::to_string(i);
            sprite->width = 200;
            sprite->height = 100;
            frames.push_back(sprite);
        }
    }

    AnimData Anim(std::string id, int loop, bool pingPong = false, float delay = 0) {
        AnimData anim;
        anim.id = std::move(id);
        anim.sprites = frames;
        anim.duration = RangeData(1);
        anim.delay = RangeData(delay);
        anim.loop = loop;
        anim.pingPong = pingPong;
        return anim;
    }

    // The frame index on the image after each of `count` updates of dt; -1 for none.
    std::vector<int> Run(CAnimations& anims, int count, float dt) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) {
            anims.Update(dt);
            shown.push_back(Shown());
        }
        return shown;
    }
    int Shown() const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (image.sprite == frames[i]) return int(i);
        return -1;
    }

    Testing::HeadlessRun run;
    std::vector<Engine::SpritePtr> frames;
    Engine::SceneObject object{"Picture"};
    Engine::Image& image = object.AddComponent<Engine::Image>();
};

}  // namespace

TEST_F(CAnimationsTest, PlayingOnceEndsOnTheUpdateThatShowsTheLastFrame) {
    CAnimations anims(&image, {Anim("pour", 0)});
    int done = 0;
    anims.Play("pour", [&] { ++done; });
    struct Step {
        int shown, done;
    };
    // 0.6 s updates of 1 s frames: the frame steps on every second update.
    const std::vector<Step> steps = {{0, 0}, {1, 0}, {1, 0}, {2, 1}, {2, 1}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        anims.Update(0.6f);
        EXPECT_EQ(Shown(), steps[i].shown) << "update " << i;
        EXPECT_EQ(done, steps[i].done) << "update " << i;  // the last frame stays
    }
}

TEST_F(CAnimationsTest, PlayingAgainRestartsAndDropsTheOldCompletion) {
    CAnimations anims(&image, {Anim("a", 0), Anim("b", 0)});
    int doneA = 0, doneB = 0;
    anims.Play("a", [&] { ++doneA; });
    Run(anims, 1, 1.1f);
    anims.Play("b", [&] { ++doneB; });
    EXPECT_EQ(Run(anims, 3, 1.1f), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
}

TEST_F(CAnimationsTest, LoopingAndPingPongCycles) {
    struct Case {
        const char* name;
        int loop;
        bool pingPong;
        std::vector<int> shown;  // one frame step per update
        int done;
    };
    const std::vector<Case> cases = {
        // Cycles are counted at the wrap; the one that goes beyond loop is not shown.
        {"loop 1", 1, false, {1, 2, 0, 1, 2, 2, 2}, 1},
        {"endless", -1, false, {1, 2, 0, 1, 2, 0, 1}, 0},
        // Turning at an end shows that end frame again.
        {"ping-pong endless", -1, true, {1, 2, 2, 1, 0, 0, 1}, 0},
        {"ping-pong loop 1", 1, true, {1, 2, 2, 1, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        CAnimations anims(&image, {Anim("a", c.loop, c.pingPong)});
        int done = 0;
        anims.Play("a", [&] { ++done; });
        EXPECT_EQ(Run(anims, 7, 1.1f), c.shown) << c.name;
        EXPECT_EQ(done, c.done) << c.name;
    }
}

TEST_F(CAnimationsTest, DelayComesBeforeTheAnimationAndBetweenCycles) {
    struct Case {
        const char* name;
        bool pingPong;
        std::vector<int> shown;
    };
    // 0.6 s updates, 1 s frames and a 1 s delay: a frame steps on every second update, and
    // the pre-roll and each delay between cycles take two updates, during which the image
    // keeps the frame the cycle ended on (the first frame after a wrap, the end frame after a
    // turn).
    const std::vector<Case> cases = {
        {"plain", false, {-1, -1, 0, 1, 1, 2, 2, 0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 0, 0, 1}},
        {"ping-pong", true, {-1, -1, 0, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        CAnimations anims(&image, {Anim("a", -1, c.pingPong, 1)});
        image.sprite = nullptr;  // not the last case's last frame
        anims.Play("a");
        EXPECT_EQ(Run(anims, 20, 0.6f), c.shown) << c.name;
    }
}

TEST_F(CAnimationsTest, AnUnknownIdIsReportedAndChangesNothing) {
    CAnimations anims(&image, {Anim("a", -1)});
    anims.Play("a");
    Run(anims, 1, 1.1f);
    anims.Play("missing");
    EXPECT_TRUE(run.rt.log.Contains("Can't find anim with id=missing"));
    EXPECT_EQ(Run(anims, 1, 1.1f), std::vector<int>{2});  // the running one goes on
}

TEST_F(CAnimationsTest, FramesAreFittedToMaxSize) {
    AnimData anim = Anim("a", 0);
    anim.maxSize = 50;
    CAnimations anims(&image, {anim});
    anims.Play("a");
    anims.Update(0.1f);
    EXPECT_EQ(image.Rect().Size(), (Engine::Vec2{50, 25}));
}

TEST_F(CAnimationsTest, TheCompletionMayPlayTheNextAnimation) {
    CAnimations anims(&image, {Anim("first", 0), Anim("second", -1)});
    anims.Play("first", [&] { anims.Play("second"); });
    Run(anims, 2, 1.1f);  // first ends on frame 2
    EXPECT_EQ(Run(anims, 2, 1.1f), (std::vector<int>{1, 2}));
}

TEST_F(CAnimationsTest, AnAnimationWithoutSpritesIsReportedAndEnds) {
    AnimData empty = Anim("empty", -1);
    empty.sprites.clear();
    CAnimations anims(&image, {empty});
    int done = 0;
    anims.Play("empty", [&] { ++done; });
    EXPECT_TRUE(run.rt.log.Contains("Anim with id=empty has no sprites"));
    anims.Update(0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(CAnimationsTest, DesignersSetTheAnimationsInSceneData) {
    Engine::ComponentTypes::Register<AnimHolder>("AnimTestHolder");
    ASSERT_TRUE(run.Load("Anim", R"({ "format": 1, "objects": [ { "name": "Picture",
        "components": [ { "type": "Image" }, { "type": "AnimTestHolder", "anims": [
          { "id": "wave", "sprites": ["sprites/ui/arrow", "sprites/ui/hand"],
            "duration": { "min": 0.25, "max": 0.5 }, "delay": { "min": 1, "max": 2 },
            "loop": -1, "pingPong": true, "maxSize": 40 } ] } ] } ] })"));
    EXPECT_EQ(run.rt.log.Errors(), std::vector<std::string>{});
    Engine::SceneObject* picture = run.rt.scenes.Active().Find("Picture");
    ASSERT_NE(picture, nullptr);
    const std::vector<AnimData>& anims = picture->GetComponent<AnimHolder>()->anims;
    ASSERT_EQ(anims.size(), 1u);
    const AnimData& wave = anims[0];
    EXPECT_EQ(wave.id, "wave");
    ASSERT_EQ(wave.sprites.size(), 2u);
    EXPECT_NE(wave.sprites[0], nullptr);
    EXPECT_EQ(wave.sprites,
              (std::vector<Engine::SpritePtr>{run.rt.resources.LoadSprite("sprites/ui/arrow"),
                                              run.rt.resources.LoadSprite("sprites/ui/hand")}));
    EXPECT_EQ(wave.duration.min, 0.25f);
    EXPECT_EQ(wave.duration.max, 0.5f);
    EXPECT_EQ(wave.delay.min, 1);
    EXPECT_EQ(wave.delay.max, 2);
    EXPECT_TRUE(wave.LoopForever());
    EXPECT_TRUE(wave.pingPong);
    EXPECT_EQ(wave.maxSize, 40);
}

// The emitter on a headless run: how many particles it makes and when, how long they live,
// where they go, how they draw, and that a seeded run repeats.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessRun.h"
#include "engine/particles/ParticleSystem.h"

using Engine::DrawVertex;
using Engine::ParticleSystem;
using Engine::Vec2;

namespace {

// Half a second is 30 of these steps, which is how the frame counts below are worked out.
constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec2 kOrigin{300, 200};

// Stands in for the renderer and keeps what the latest Triangles call passed, plus a count of
// calls.
struct Recorder : Engine::DrawList {
    void Triangles(const Engine::Sprite* s, const DrawVertex* v, int count,
                   Engine::BlendMode b) override {
        ++calls;
        sprite = s;
        blend = b;
        // Kept only to compare addresses between draws. The vertices are read from the copy made
        // below, which does not depend on the emitter's buffer.
        data = v;
        vertices.assign(v, v + count);
    }
    int calls = 0;
    const Engine::Sprite* sprite = nullptr;
    Engine::BlendMode blend = Engine::BlendMode::Normal;
    const DrawVertex* data = nullptr;
    std::vector<DrawVertex> vertices;
};

// The emitter belongs to the scene inside run, so the returned reference must not be used after
// run is gone.
ParticleSystem& MakeEmitter(Testing::HeadlessRun& run) {
    Engine::SceneObject& obj = run.rt.scenes.Active().CreateRoot("Sparks");
    obj.rect.SetPosition(kOrigin);
    auto& emitter = obj.AddComponent<ParticleSystem>();
    emitter.Stop();  // woken with the defaults: the tests choose their settings first
    return emitter;
}

class ParticleTest : public testing::Test {
  protected:
    ParticleTest() : ps(MakeEmitter(run)) {}

    // Updates the emitter directly and leaves the engine's loop out, so each step has exactly the
    // chosen length.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ps.Update(kFrame);
    }

    // Declared before ps, whose initialiser creates the emitter inside it.
    Testing::HeadlessRun run;
    ParticleSystem& ps;
};

struct EmitCase {
    const char* name;
    int burst;
    float rate;
    bool looping;
    float duration;
    int maxParticles;
    int frames;
    int alive;
    int tolerance;  // rates land within one particle of the ideal count
};

// With no deaths, the count is bursts plus rate times time: 40 per second for half a second is 20.
// The looping case runs 35 frames, about 0.58 s, and so meets the bursts at 0 and 0.5 s, giving
// 10. At a rate of 1e30 one frame asks for far more particles than an int can hold, yet the result
// must be the cap of 8.
TEST_F(ParticleTest, EmitsBurstsAndRateUpToTheCap) {
    const EmitCase cases[] = {
        {"burst only", 12, 0, false, 1, 256, 1, 12, 0},
        {"rate over half a second", 0, 40, false, 1, 256, 30, 20, 1},
        {"rate stops with the duration", 0, 40, false, 0.5f, 256, 90, 20, 1},
        {"a loop bursts each cycle", 5, 0, true, 0.5f, 256, 35, 10, 0},
        {"the cap holds", 20, 100, true, 1, 8, 30, 8, 0},
        {"a huge rate fills up to the cap", 0, 1e30f, true, 1, 8, 1, 8, 0},
        {"a negative rate emits nothing", 0, -1e30f, true, 1, 8, 30, 0, 0},
    };
    for (const EmitCase& c : cases) {
        // The emitter is shared by all cases, so particles left from the one before would be
        // counted again.
        ps.Clear();
        ps.burst = c.burst;
        ps.rate = c.rate;
        ps.looping = c.looping;
        ps.duration = c.duration;
        ps.maxParticles = c.maxParticles;
        // Longer than the longest case, 90 frames or 1.5 s, so no particle dies and the living
        // ones equal those emitted.
        ps.lifetime = 10;
        ps.Play();
        Frames(c.frames);
        EXPECT_NEAR(ps.AliveCount(), c.alive, c.tolerance) << c.name;
        EXPECT_LE(ps.AliveCount(), c.maxParticles) << c.name;
    }
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ps.burst = 10;
    ps.rate = 0;
    ps.looping = false;
    ps.duration = 0.1f;
    ps.lifetime = 0.5f;
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    Frames(1);
    EXPECT_EQ(ps.AliveCount(), 10);
    Frames(29);  // aged 29 frames
    EXPECT_EQ(ps.AliveCount(), 10);
    EXPECT_TRUE(ps.IsPlaying());
    // The lifetime of 0.5 s is 30 frames. Checking at 29 and then at 31 keeps clear of the exact
    // boundary, where float rounding could decide either way. Emission ended after 0.1 s, so it
    // was the living particles that kept IsPlaying true.
    Frames(2);
    EXPECT_EQ(ps.AliveCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, StopEndsEmissionButLetsParticlesFinish) {
    ps.burst = 0;
    ps.rate = 60;
    ps.looping = true;
    ps.lifetime = 0.25f;
    ps.Play();
    Frames(10);
    const int alive = ps.AliveCount();
    EXPECT_GT(alive, 0);
    ps.Stop();
    Frames(1);
    EXPECT_LE(ps.AliveCount(), alive);
    EXPECT_TRUE(ps.IsPlaying()) << "live particles still play";
    // A lifetime of 0.25 s is 15 frames, so 21 frames after Stop even the youngest particle is
    // gone.
    Frames(20);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    // Gives Clear something to remove, as Play alone has not emitted anything before the next
    // update.
    ps.Emit(3);
    ps.Clear();
    EXPECT_EQ(ps.AliveCount(), 0);
    EXPECT_TRUE(ps.IsPlaying()) << "still emitting";
}

TEST_F(ParticleTest, ParticlesFlyInWorldSpaceUnderGravity) {
    ps.burst = 1;
    ps.rate = 0;
    ps.speed = 100;
    ps.speedSpread = 0;
    ps.spread = 0;
    ps.direction = 0;  // to the right
    ps.gravity = {0, -200};
    ps.startSize = ps.endSize = 2;
    ps.startRotationSpread = 0;
    ps.lifetime = 10;
    ps.Play();
    // A step of zero time emits the burst at the starting position without ageing it, so the 50
    // steps below add up to exactly its half second of flight.
    ps.Update(0);
    ps.Object().rect.SetPosition({0, 0});  // emitted particles do not follow the emitter
    for (int i = 0; i < 50; ++i) ps.Update(0.01f);

    Recorder list;
    ps.Draw(list, 1);
    ASSERT_EQ(list.vertices.size(), 6u);
    // Vertices 0 and 2 are opposite corners of the quad, so their midpoint is its centre whatever
    // the rotation.
    const Vec2 centre = (list.vertices[0].position + list.vertices[2].position) / 2;
    EXPECT_NEAR(centre.x, kOrigin.x + 50, 0.5);  // 100 px/s for half a second
    // The fall is 200 * 0.5 * 0.5 / 2 = 25. The tolerance is wider than for x because adding up
    // speed in steps of 0.01 s can miss the exact curve by about 0.5.
    EXPECT_NEAR(centre.y, kOrigin.y - 25, 1.0);  // g t^2 / 2
}

TEST_F(ParticleTest, DrawsARotatedQuadOfTheCurrentSizeAndColour) {
    ps.burst = 1;
    ps.rate = 0;
    ps.speed = 0;
    ps.gravity = {0, 0};
    ps.lifetime = 1;
    ps.startSize = 20;
    ps.endSize = 10;
    ps.startColor = {1, 0, 0, 1};
    ps.endColor = {0, 0, 1, 0};
    ps.startRotationSpread = 0;
    ps.angularVelocity = 90;
    ps.blend = Engine::BlendMode::Additive;
    ps.Play();
    ps.Update(0);
    ps.Update(0.5f);  // half its life: size 15, turned 45 degrees

    Recorder list;
    ps.Draw(list, 0.5f);
    ASSERT_EQ(list.calls, 1);
    ASSERT_EQ(list.vertices.size(), 6u);
    EXPECT_EQ(list.blend, Engine::BlendMode::Additive);
    EXPECT_EQ(list.sprite, nullptr);
    // Halfway from red to blue is (0.5, 0, 0.5) with alpha 0.5, and the group alpha of 0.5 passed
    // to Draw makes that 0.25.
    const Engine::Color want{0.5f, 0, 0.5f, 0.25f};  // alpha halved again by the group
    const float corner = 7.5f * 1.41421356f;         // a diamond once turned 45 degrees
    // Half of size 15 is 7.5, so a corner is 7.5 * sqrt(2), about 10.6, from the centre. The turn
    // is counter-clockwise: the bottom-left corner ends up straight below the centre, then follow
    // left, top and right.
    const Vec2 expectedCorners[] = {{kOrigin.x, kOrigin.y - corner},
                                    {kOrigin.x - corner, kOrigin.y},
                                    {kOrigin.x, kOrigin.y + corner},
                                    {kOrigin.x + corner, kOrigin.y}};
    // The quad is two triangles, 0-1-2 and 3-4-5. Vertices 3 and 4 repeat 0 and 2, so the fourth
    // corner is vertex 5.
    const DrawVertex* quad[] = {&list.vertices[0], &list.vertices[1], &list.vertices[2],
                                &list.vertices[5]};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i]->position.x, expectedCorners[i].x, 1e-3) << i;
        EXPECT_NEAR(quad[i]->position.y, expectedCorners[i].y, 1e-3) << i;
        EXPECT_EQ(quad[i]->color, want) << i;
    }
    EXPECT_EQ(list.vertices[3].position, list.vertices[0].position);
    EXPECT_EQ(list.vertices[4].position, list.vertices[2].position);
    EXPECT_EQ(list.vertices[0].uv, (Vec2{0, 0}));
    EXPECT_EQ(list.vertices[2].uv, (Vec2{1, 1}));
}

TEST_F(ParticleTest, SteadyStateReusesTheVertexBuffer) {
    ps.maxParticles = 64;
    ps.rate = 200;
    ps.lifetime = 0.2f;
    ps.looping = true;
    ps.Play();
    Recorder list;
    // Half a second is well past the 0.2 s lifetime, so births and deaths balance at about 200 *
    // 0.2 = 40 particles before the buffer's address is noted.
    Frames(30);
    ps.Draw(list, 1);
    const DrawVertex* warm = list.data;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ps.Draw(list, 1);
        // An unchanged address over 120 draws shows that the emitter did not move to a new buffer
        // while its particle count varied.
        ASSERT_EQ(list.data, warm) << "frame " << i;
        ASSERT_LE(ps.AliveCount(), 64);
    }
}

// Where the particles of a fresh run are after 20 frames of the real loop.
std::vector<Vec2> SeededPositions(std::uint64_t seed) {
    Testing::HeadlessRun run;
    // Seeded before the emitter exists, so whatever it draws from the generator comes from the
    // chosen seed.
    run.rt.random.Seed(seed);
    ParticleSystem& ps = MakeEmitter(run);
    ps.rate = 100;
    ps.spread = 180;
    ps.speedSpread = 0.5f;
    ps.Play();
    run.Frames(20);
    Recorder list;
    ps.Draw(list, 1);
    std::vector<Vec2> positions;
    for (const DrawVertex& v : list.vertices) positions.push_back(v.position);
    return positions;
}

TEST(ParticleSeed, ASeededRunRepeatsExactly) {
    const std::vector<Vec2> first = SeededPositions(7);
    // Two empty results would be equal as well, so the comparison below means something only if
    // particles were drawn.
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == SeededPositions(7));
    // A different seed has to give different positions, otherwise an emitter that ignored the
    // generator would pass too.
    EXPECT_FALSE(first == SeededPositions(8));
}

}  // namespace

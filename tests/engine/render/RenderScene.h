#pragma once
// A headless run whose root's local space is screen space, boxes placed by their centre,
// sprites made in code, and the rendered frame read back with y up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessRun.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"

namespace Testing {

using Engine::Color;
using Engine::Vec2;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1};
constexpr Color kBackground{0xf5 / 255.0f, 0xf6 / 255.0f, 0xfa / 255.0f, 1};

// A sprite of four solid quadrants: top-left, top-right, bottom-left, bottom-right.
inline Engine::SpritePtr QuadrantSprite(int size, Color tl, Color tr, Color bl, Color br) {
    auto s = std::make_shared<Engine::Sprite>();
    s->path = "test/quadrants";
    s->width = s->height = size;
    s->rgba.resize(std::size_t(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool top = y < size / 2, left = x < size / 2;  // rows run top first
            const Color c = top ? (left ? tl : tr) : (left ? bl : br);
            unsigned char* p = &s->rgba[std::size_t((y * size + x) * 4)];
            p[0] = (unsigned char)(c.r * 255);
            p[1] = (unsigned char)(c.g * 255);
            p[2] = (unsigned char)(c.b * 255);
            p[3] = (unsigned char)(c.a * 255);
        }
    return s;
}

inline Engine::SpritePtr SolidSprite(int w, int h, Color c) {
    auto s = std::make_shared<Engine::Sprite>();
    s->path = "test/solid";
    s->width = w;
    s->height = h;
    for (int i = 0; i < w * h; ++i)
        for (float ch : {c.r, c.g, c.b, c.a}) s->rgba.push_back((unsigned char)(ch * 255));
    return s;
}

struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    // y up from the bottom-left, like the screen.
    Color At(Vec2 p) const {
        const int x = int(p.x), y = height - 1 - int(p.y);
        const unsigned char* px = &rgba[std::size_t((y * width + x) * 4)];
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
    }
};

// Within a few steps of 255: blending rounds.
inline bool Near(Color got, Color want) {
    constexpr float kTolerance = 0.035f;
    return std::abs(got.r - want.r) <= kTolerance && std::abs(got.g - want.g) <= kTolerance &&
           std::abs(got.b - want.b) <= kTolerance;
}

inline ::testing::AssertionResult ColorNear(const char*, const char*, Color got, Color want) {
    if (Near(got, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}
#define EXPECT_COLOR(got, want) EXPECT_PRED_FORMAT2(::Testing::ColorNear, got, want)

inline Color Mix(Color over, Color under, float alpha) {
    return Color::Lerp(under, over, alpha);
}

class RenderScene : public ::testing::Test {
  protected:
    RenderScene() : root(run.rt.scenes.Active().CreateRoot("Root")) {
        root.rect.anchorMin = root.rect.anchorMax = root.rect.pivot = {0, 0};
        root.rect.sizeDelta = run.rt.ScreenSize();
    }

    // A child centred on a point of its parent's rect centre (offset), of the given size.
    Engine::SceneObject& Box(Engine::SceneObject& parent, Vec2 offset, Vec2 size, Color color,
                             Engine::SpritePtr sprite = nullptr) {
        Engine::SceneObject& o = parent.CreateChild("Box" + std::to_string(parent.ChildCount()));
        o.rect.anchoredPosition = offset;
        o.rect.sizeDelta = size;
        auto& image = o.AddComponent<Engine::Image>();
        image.color = color;
        image.sprite = std::move(sprite);
        return o;
    }
    // Boxes on the root are placed by their screen centre.
    Engine::SceneObject& ScreenBox(Vec2 centre, Vec2 size, Color color,
                                   Engine::SpritePtr sprite = nullptr) {
        return Box(root, centre - root.rect.sizeDelta / 2, size, color, std::move(sprite));
    }

    Frame Grab(double time = 0) {
        Engine::RenderDevice& device = run.rt.GetBackend().Device();
        run.rt.renderer.Render(device, run.rt.scenes, time);
        Frame f;
        EXPECT_TRUE(device.ReadPixels(f.rgba, f.width, f.height));
        return f;
    }

    HeadlessRun run;
    Engine::SceneObject& root;
};

}  // namespace Testing

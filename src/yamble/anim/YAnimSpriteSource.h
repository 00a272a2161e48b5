#pragma once
// The sprites a Sprite clip picks from by index, each with the rect size it shows at,
// authored as a data asset (*.sprites.json).
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Resources.h"

namespace Yamble::Anim {

class SpriteConfig {
  public:
    Engine::SpritePtr sprite;
    Engine::Vec2 size;

    template <class F>
    static void Describe(F& f) {
        f.Field("sprite", &SpriteConfig::sprite);
        f.Field("size", &SpriteConfig::size);
    }
};

class YAnimSpriteSource {
  public:
    static constexpr const char* kAssetKind = "sprites";

    std::vector<SpriteConfig> sources;

    template <class F>
    static void Describe(F& f) {
        f.Field("sources", &YAnimSpriteSource::sources);
    }
};

}  // namespace Yamble::Anim

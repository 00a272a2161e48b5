#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

// A named render effect: a tint, an additive glow, or a gentle animated shimmer.
struct Material {
    std::string name;
    BlendMode blend = BlendMode::Normal;
    Color tint{1, 1, 1, 1};
    float shimmer = 0;       // brightness swing, 0..1
    float shimmerSpeed = 1;  // cycles per second
};

}  // namespace Engine

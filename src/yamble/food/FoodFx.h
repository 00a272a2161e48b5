#pragma once
// Particles and sounds named by designer ids: an empty id or a missing service plays nothing.
#include <string>

#include "engine/core/Math.h"

namespace Yamble::Audio {
class YSfxManager;
}
namespace Yamble::TwoDee {
class YParticlePool;
class YParticleObject;
}  // namespace Yamble::TwoDee

namespace Yamble::Food {

TwoDee::YParticleObject* PlayParticle(TwoDee::YParticlePool* pool, const std::string& id,
                                      Engine::Vec2 worldPos);
void PlaySfx(Audio::YSfxManager* sfx, const std::string& id);

}  // namespace Yamble::Food

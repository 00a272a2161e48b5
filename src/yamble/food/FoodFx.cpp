/*
 * Guards the calls into the particle pool and sound manager, so that callers can pass a null
 * service or a blank id without checking either first.
 */
#include "yamble/food/FoodFx.h"

#include "yamble/audio/YSfxManager.h"
#include "yamble/twodee/YParticlePool.h"

namespace Yamble::Food {

TwoDee::YParticleObject* PlayParticle(TwoDee::YParticlePool* pool, const std::string& id,
                                      Engine::Vec2 worldPos) {
    if (!pool || id.empty()) return nullptr;
    return pool->Activate(id, {worldPos.x, worldPos.y, 0});
}

void PlaySfx(Audio::YSfxManager* sfx, const std::string& id) {
    if (sfx && !id.empty()) sfx->PlaySound(id);
}

}  // namespace Yamble::Food

#pragma once
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/tween/interpolation/COneShot.h"

namespace Quendle::Food::Extensions {

// The sprite at folder/id, or null. A missing one is asserted (debug builds only) when asked.
Engine::SpritePtr GetSpriteFromFolder(const std::string& folder, const std::string& id,
                                      bool assertIfNull);

// One squash-and-stretch pulse of the rect, started in `pulse` (replacing a running one); its
// values go to the rect's x and y scale.
void StartPulse(Yamble::Tween::COneShot<Yamble::Anim::PulseSequence>& pulse,
                Engine::RectTransform& rect);

}  // namespace Quendle::Food::Extensions

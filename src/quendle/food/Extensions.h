#pragma once
#include <string>

#include "engine/resources/Resources.h"

namespace Quendle::Food::Extensions {

// The sprite at folder/id, or null. A missing one is asserted (debug builds only) when asked.
Engine::SpritePtr GetSpriteFromFolder(const std::string& folder, const std::string& id,
                                      bool assertIfNull);

}  // namespace Quendle::Food::Extensions

#pragma once
// Clips by name, looked up with a string_view so that a play by name allocates nothing.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/Resources.h"

namespace Yamble::Audio {

struct ClipNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

using ClipMap = std::unordered_map<std::string, Engine::ClipPtr, ClipNameHash, std::equal_to<>>;

// Every clip of a resource folder, by name.
void LoadClipsInto(ClipMap& map, std::string_view folder);

}  // namespace Yamble::Audio

/*
 * Fills a clip map from a resource folder.
 */
#include "yamble/audio/ClipMap.h"

#include "engine/app/Runtime.h"

namespace Yamble::Audio {

void LoadClipsInto(ClipMap& map, std::string_view folder) {
    for (Engine::ClipPtr& clip : Engine::CurrentRun().resources.LoadClipsIn(folder)) {
        // Copied, since the clip keeps its own name; a later clip of the same name replaces the
        // earlier one.
        std::string name = clip->name;
        map[std::move(name)] = std::move(clip);
    }
}

}  // namespace Yamble::Audio

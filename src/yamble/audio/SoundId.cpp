/*
 * Checks sound and music ids against the clips of their folders, both through ClipIn.
 */
#include "yamble/audio/SoundId.h"

#include "engine/resources/Resources.h"

namespace Yamble::Audio {

static void ClipIn(const char* folder, const char* kind, const std::string& id,
                   Engine::SceneCheck& check) {
    Engine::Resources* resources = check.GetResources();
    if (id.empty() || !resources) return;  // no sound set plays nothing, on purpose
    // The sound id "click" is looked up as "audio/sfx/click"; the message names id and folder
    // separately.
    if (!resources->HasClip(std::string(folder) + "/" + id))
        check.Problem("no " + std::string(kind) + " '" + id + "' in " + folder);
}

void SoundId(const std::string& id, Engine::SceneCheck& check) {
    ClipIn(kSfxFolder, "sound", id, check);
}

void MusicId(const std::string& id, Engine::SceneCheck& check) {
    ClipIn(kBgmFolder, "music", id, check);
}

}  // namespace Yamble::Audio

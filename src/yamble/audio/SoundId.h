#pragma once
// Sound ids in designer data: a sound effect id names a clip in audio/sfx, a music id a clip
// in audio/bgm. A field that holds one carries its check, so the scene checker reports an id
// that no clip answers to (at run time it would just stay silent).
#include <string>

#include "engine/scene/SceneCheck.h"

namespace Yamble::Audio {

inline constexpr const char* kSfxFolder = "audio/sfx";
inline constexpr const char* kBgmFolder = "audio/bgm";

void SoundId(const std::string& id, Engine::SceneCheck& check);
void MusicId(const std::string& id, Engine::SceneCheck& check);

}  // namespace Yamble::Audio

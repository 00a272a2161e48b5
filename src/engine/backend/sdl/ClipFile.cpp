#include "engine/backend/sdl/ClipFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace Engine {

bool MixerOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// The length counts the converted sample frames.
void* DecodeClip(std::span<const unsigned char> file, float& length, std::string& problem) {
    if (file.size() > std::size_t(INT_MAX)) {
        problem = "the file is too large";
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The stream stays ours: the mixer leaks it on some damaged files when told to close it.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk) {
        problem = Mix_GetError();
        return nullptr;
    }
    const double frameBytes = double(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    length = float(chunk->alen / frameBytes / frequency);
    return chunk;
}

void FreeClip(void* chunk) {
    if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

std::int64_t ClipBytes(const void* chunk) {
    return chunk ? std::int64_t(static_cast<const Mix_Chunk*>(chunk)->alen) : 0;
}

}  // namespace Engine

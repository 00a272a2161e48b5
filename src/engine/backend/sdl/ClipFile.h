#pragma once
// Sound files decoded by the open mixer, for the resource cache: sample data is opaque
// outside the backend, so the cache needs no SDL header.
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// True once a mixer runs (a window run with audio); headless runs only read lengths.
bool MixerOpen();
// The mixer's sample data decoded from a file's bytes, and its length in seconds; null with
// `problem` set.
void* DecodeClip(std::span<const unsigned char> file, float& length, std::string& problem);
void FreeClip(void* chunk);
// The bytes of a decoded clip's samples; 0 for none.
std::int64_t ClipBytes(const void* chunk);

}  // namespace Engine

#pragma once
// Clip lengths read from the file bytes alone, for runs without an audio device: WAV from its
// format and data chunks, Ogg Vorbis from the last page's sample position. Damaged or
// unsupported files give no length and a reason, never a crash.
#include <optional>
#include <span>
#include <string>

namespace Engine {

using FileBytes = std::span<const unsigned char>;

// False, with the reason, when a WAV's data chunk declares more bytes than the file holds:
// the mixer allocates the declared size (up to 4 GB) before it reads any of it. Other files
// pass (an Ogg page declares at most 64 KB, and the mixer decodes Ogg as it reads).
bool DeclaredSizesFit(FileBytes file, std::string& problem);

std::optional<double> WavLength(FileBytes file, std::string& problem);
std::optional<double> OggVorbisLength(FileBytes file, std::string& problem);
// Picks the reader by the file's leading signature, whatever its extension says.
std::optional<double> SoundFileLength(FileBytes file, std::string& problem);

}  // namespace Engine

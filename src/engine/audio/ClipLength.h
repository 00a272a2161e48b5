#pragma once
// Clip lengths read from the file bytes alone, for runs without an audio device: WAV from its
// format and data chunks, Ogg Vorbis from the last page's sample position. Damaged or
// unsupported files give no length and a reason, never a crash.
#include <optional>
#include <span>
#include <string>

namespace Engine {

using FileBytes = std::span<const unsigned char>;

std::optional<double> WavLength(FileBytes file, std::string& problem);
std::optional<double> OggVorbisLength(FileBytes file, std::string& problem);
// Picks the reader by the file's leading signature, whatever its extension says.
std::optional<double> SoundFileLength(FileBytes file, std::string& problem);

}  // namespace Engine

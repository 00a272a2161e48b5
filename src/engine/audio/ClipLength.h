#pragma once
// Clip lengths read from the file bytes alone, for runs without an audio device: WAV from its
// format and data chunks, Ogg Vorbis from the last page's sample position. Damaged or
// unsupported files give no length and a reason, never a crash.
#include <optional>
#include <span>
#include <string>

namespace Engine {

using FileBytes = std::span<const unsigned char>;

// False, with the reason, when the mixer must not see the file: a WAV whose data chunk
// declares more bytes than the file holds (the mixer allocates the declared size, up to 4 GB,
// before it reads any of it; a file that starts with a bare "WAVE", without its RIFF header,
// is a WAV to the mixer and so here), or a file that is neither WAV nor Ogg: the mixer picks
// its reader by the leading bytes whatever the extension, and its AIFF reader, for one, also
// allocates what the header declares. Ogg passes: a page declares at most 64 KB, and the
// mixer decodes Ogg as it reads.
bool DeclaredSizesFit(FileBytes file, std::string& problem);

std::optional<double> WavLength(FileBytes file, std::string& problem);
std::optional<double> OggVorbisLength(FileBytes file, std::string& problem);
// Picks the reader by the file's leading signature, whatever its extension says.
std::optional<double> SoundFileLength(FileBytes file, std::string& problem);

}  // namespace Engine

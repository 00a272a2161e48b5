#pragma once
// Small sound files made on the spot: WAV bytes of a chosen format and a throwaway content
// folder to put them in.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Testing {

using ByteList = std::vector<unsigned char>;

// Byte by byte: a range insert into an empty list trips GCC 12's overflow check at -O3.
inline void PutTag(ByteList& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}
inline void PutLE(ByteList& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

struct WavFormat {
    int rate = 22050;
    int channels = 1;
    int bits = 16;
    int formatTag = 1;  // PCM
};

inline ByteList FmtChunk(const WavFormat& f) {
    ByteList b;
    const int block = f.channels * f.bits / 8;
    PutTag(b, "fmt ");
    PutLE(b, 16, 4);
    PutLE(b, std::uint32_t(f.formatTag), 2);
    PutLE(b, std::uint32_t(f.channels), 2);
    PutLE(b, std::uint32_t(f.rate), 4);
    PutLE(b, std::uint32_t(f.rate * block), 4);
    PutLE(b, std::uint32_t(block), 2);
    PutLE(b, std::uint32_t(f.bits), 2);
    return b;
}

inline ByteList DataChunk(std::size_t bytes) {
    ByteList b;
    PutTag(b, "data");
    PutLE(b, std::uint32_t(bytes), 4);
    b.resize(b.size() + bytes, 0);
    return b;
}

// A RIFF/WAVE file holding the given chunks in order.
inline ByteList Riff(const std::vector<ByteList>& chunks) {
    ByteList body;
    PutTag(body, "WAVE");
    for (const ByteList& c : chunks) body.insert(body.end(), c.begin(), c.end());
    ByteList b;
    PutTag(b, "RIFF");
    PutLE(b, std::uint32_t(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Silence of `frames` sample frames.
inline ByteList MakeWav(const WavFormat& f, std::size_t frames) {
    return Riff({FmtChunk(f), DataChunk(frames * std::size_t(f.channels * f.bits / 8))});
}

inline ByteList ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return ByteList((std::istreambuf_iterator<char>(in)), {});
}

// A content folder of its own, removed afterwards.
class TempContent {
  public:
    TempContent() {
        static int counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("dunkora-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(root);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Put(const std::string& relative, const ByteList& bytes) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::string Dir() const { return root.string(); }

    std::filesystem::path root;
};

// Half a second of a tone, 16 kHz mono (8000 samples), made with
//   sox -n -r 16000 -c 1 -b 16 tone.wav synth 0.5 sine 440 vol 0.5 && oggenc -q 0 tone.wav
inline const char* kOggFixture = "tests/engine/audio/fixtures/half-second.ogg";

// 64 bytes of mono 16-bit samples under a data chunk that declares 0xffffffff bytes.
inline const char* kClaims4GbFixture = "tests/engine/audio/fixtures/claims-4-gb.wav";

// An AIFF header whose sample count declares 0x7fffffff mono 16-bit frames over 16 bytes.
inline const char* kAiffClaims4GbFixture = "tests/engine/audio/fixtures/claims-4-gb.aiff";

}  // namespace Testing

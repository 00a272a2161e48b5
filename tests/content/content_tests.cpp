// Checks of the generated content against content/manifest.json and the names the game code
// and scenes rely on. Reads DUNKORA_CONTENT_DIR (default "content", relative to the repo root);
// the voice-line list is read from DUNKORA_TOOLS_DIR (default: "tools" beside the content folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A variable that is set but empty counts as unset. The default is relative, so it depends on the
// directory the tests are started from.
fs::path ContentDir() {
    const char* env = std::getenv("DUNKORA_CONTENT_DIR");
    return (env && *env) ? fs::path(env) : fs::path("content");
}

fs::path ToolsDir() {
    const char* env = std::getenv("DUNKORA_TOOLS_DIR");
    if (env && *env) return env;
    // Made absolute first because the parent of a bare "content" is an empty path; from /repo this
    // gives /repo/tools.
    return fs::absolute(ContentDir()).parent_path() / "tools";
}

// Returns the raw bytes, or an empty vector when the file can't be opened, so callers check the
// size before they look inside.
std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const json& Manifest() {
    // Parsed once, on the first call, and shared by the tests; the references handed out by
    // Sprites and Clips stay valid because this object is static.
    static const json manifest = [] {
        std::ifstream in(ContentDir() / "manifest.json");
        // An absent file yields an empty object, on which value() and contains() still work;
        // malformed JSON throws from parse.
        if (!in) return json::object();
        return json::parse(in);
    }();
    return manifest;
}

// at() throws when the section is absent, so the first manifest test asserts that both sections
// exist before it calls this or Clips.
const json& Sprites() {
    return Manifest().at("sprites");
}
const json& Clips() {
    return Manifest().at("clips");
}
// Paths are manifest keys: relative to the content folder, with forward slashes and no extension.
// Only the manifest is asked here; that the file exists is checked by a manifest test.
bool HasSprite(const std::string& path) {
    return Sprites().contains(path);
}
bool HasClip(const std::string& path) {
    return Clips().contains(path);
}

// Pixel size of a picture. The defaulted comparison needs both width and height to match.
struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

// Throws for a path that isn't in the manifest, so most callers check HasSprite first.
Size SpriteSize(const std::string& path) {
    const auto& s = Sprites().at(path);
    return {s.at("w").get<int>(), s.at("h").get<int>()};
}

// Big-endian, as PNG stores its numbers: bytes 00 00 01 00 give 256. Each byte is widened before
// the shift so that a high first byte can't overflow a signed int. Four readable bytes are
// required.
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}
// Little-endian, as RIFF stores its numbers: bytes 44 AC 00 00 give 44100.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
// The bytes are promoted to int, where the combined value is at most 65535, so the narrowing loses
// nothing.
std::uint16_t Le16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | (p[1] << 8));
}

// Width and height from a PNG's IHDR chunk; nothing when the file is not a PNG.
std::optional<Size> PngHeaderSize(const fs::path& p) {
    static const std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(p, std::ios::binary);
    // The fixed start of a PNG: 8 signature bytes, 4 of chunk length, 4 of chunk type, then width
    // at offset 16 and height at 20.
    std::uint8_t head[24] = {};
    // A file shorter than 24 bytes fails the read and counts as no PNG.
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (!std::equal(kSig, kSig + 8, head) || std::string(head + 12, head + 16) != "IHDR")
        return std::nullopt;
    return Size{int(Be32(head + 16)), int(Be32(head + 20))};
}

// Format fields and samples of a WAV. For stereo the samples run left, right, left, right, so one
// frame takes `channels` entries.
struct Pcm {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// Walks the RIFF chunks and keeps the "fmt " and "data" ones; others are stepped over. Gives
// nothing when the header is wrong, a chunk runs past the end of the file, or either of the two is
// absent.
std::optional<Pcm> ReadWav(const fs::path& p) {
    const auto b = ReadBytes(p);
    // The size is tested first because the comparisons after it read the first 12 bytes.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return std::nullopt;
    Pcm pcm;
    bool have_fmt = false, have_data = false;
    // Chunks begin after the 12-byte RIFF header. A turn needs 8 more bytes for the chunk's id and
    // length, so a shorter tail ends the walk.
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::string id(b.begin() + pos, b.begin() + pos + 4);
        const std::size_t len = Le32(&b[pos + 4]);
        const std::size_t body = pos + 8;
        // Checked before the body is read, since the length comes from the file and may claim more
        // bytes than there are.
        if (body + len > b.size()) return std::nullopt;
        // The last field read, bits per sample, takes bytes 14 and 15 of the body, hence the
        // minimum of 16.
        if (id == "fmt " && len >= 16) {
            pcm.format = Le16(&b[body]);
            pcm.channels = Le16(&b[body + 2]);
            pcm.rate = int(Le32(&b[body + 4]));
            pcm.bits = Le16(&b[body + 14]);
            have_fmt = true;
        } else if (id == "data") {
            // Decodes as 16-bit whatever the format chunk says, so the samples mean something only
            // if `bits` is 16, which the WAV test expects separately. An odd last byte is dropped:
            // 5 bytes give 2 samples.
            pcm.samples.resize(len / 2);
            for (std::size_t i = 0; i < pcm.samples.size(); ++i)
                pcm.samples[i] = std::int16_t(Le16(&b[body + 2 * i]));
            have_data = true;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a body of 5 bytes is
        // followed by one pad byte, so the next chunk starts 6 bytes on.
        pos = body + len + (len & 1);
    }
    if (!have_fmt || !have_data) return std::nullopt;
    return pcm;
}

// Amplitude to decibels, with 1.0 as full scale: 0.5 gives about -6.02. Silence gets a floor of
// -120, as the logarithm of 0 is minus infinity.
double Dbfs(double v) {
    return v > 0 ? 20.0 * std::log10(v) : -120.0;
}

// Loudness and length of one clip, in the units of the manifest's peak_dbfs, rms_dbfs and seconds
// entries.
struct Levels {
    double peak_dbfs, rms_dbfs, seconds;
};

// Averages the channels of each frame into one mono value, then takes the peak and the root mean
// square of those values. Opposite signals in two channels therefore cancel out and read as quiet.
Levels Measure(const Pcm& pcm) {
    double peak = 0, sum = 0;
    // Counts whole frames: 88200 stereo samples make 44100 frames, one second at 44100 Hz.
    const std::size_t frames = pcm.samples.size() / std::size_t(std::max(1, pcm.channels));
    for (std::size_t f = 0; f < frames; ++f) {
        double mono = 0;
        for (int c = 0; c < pcm.channels; ++c) mono += pcm.samples[f * pcm.channels + c];
        // Divides by the channel count and by 16-bit full scale in one step: stereo samples 16384
        // and 0 give 16384 / 65536 = 0.25.
        mono /= pcm.channels * 32768.0;
        peak = std::max(peak, std::abs(mono));
        sum += mono * mono;
    }
    // With no frames the divisor is 1 instead of 0, so an empty clip measures -120 dBFS rather
    // than not-a-number.
    return {Dbfs(peak), Dbfs(std::sqrt(sum / double(std::max<std::size_t>(1, frames)))),
            double(frames) / pcm.rate};
}

// Used as file names inside the flavour folders, so the spelling must match the sprites. Tests
// treat vanilla separately where a set has no picture for it.
const std::vector<std::string> kFlavours = {"chocolate", "strawberry", "vanilla",
                                            "matcha",    "blueberry",  "caramel"};
// File names as well: each jelly folder must hold one picture for each of these.
const std::vector<std::string> kJellies = {"strawberry", "blueberry", "custard", "chocolate",
                                           "lemon"};

// Loudness band shared by voices and effects, and the music's; every peak stays under -1 dBFS.
constexpr double kPeakMaxDbfs = -1.0;
// Bounds in dBFS, both ends allowed.
constexpr double kSfxRmsMin = -30.0, kSfxRmsMax = -10.0;
constexpr double kMusicRmsMin = -30.0, kMusicRmsMax = -12.0;

// Reads rows of clip name, tab, spoken words. Blank rows, rows starting with # and rows without a
// tab are left out. An unreadable file gives an empty list, which the voice test asserts against.
std::vector<std::pair<std::string, std::string>> VoiceLines() {
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(ToolsDir() / "audio" / "voice_lines.tsv");
    for (std::string row; std::getline(in, row);) {
        if (row.empty() || row[0] == '#') continue;
        const auto tab = row.find('\t');
        // Splits at the first tab, so later tabs stay in the words.
        if (tab != std::string::npos) lines.emplace_back(row.substr(0, tab), row.substr(tab + 1));
    }
    return lines;
}

// Counts runs of characters between white space; punctuation stays with its word, so "Add the
// sugar!" counts 3.
int WordCount(const std::string& s) {
    std::istringstream in(s);
    return int(std::distance(std::istream_iterator<std::string>(in),
                             std::istream_iterator<std::string>()));
}

}  // namespace

// ---- the manifest and the files agree ---------------------------------------------------------

TEST(Manifest, HasVersionAndBothSections) {
    ASSERT_TRUE(Manifest().is_object()) << "cannot read " << (ContentDir() / "manifest.json");
    // The default of 0 makes an absent version a failed expectation instead of an exception.
    EXPECT_EQ(Manifest().value("version", 0), 1);
    // These two must be fatal: Sprites() and Clips() below throw when their section is absent.
    ASSERT_TRUE(Manifest().contains("sprites"));
    ASSERT_TRUE(Manifest().contains("clips"));
    EXPECT_FALSE(Sprites().empty());
    EXPECT_FALSE(Clips().empty());
}

TEST(Manifest, ListedFilesExistAndEveryAssetIsListed) {
    // Holds each manifest path with its extension, and is then used in both directions: listed
    // files must exist, and files on disk must be listed.
    std::set<std::string> listed;
    for (const auto& [path, _] : Sprites().items()) listed.insert(path + ".png");
    // rfind with position 0 tests for a prefix: "audio/bgm/menu" becomes an .ogg, other clips a
    // .wav.
    for (const auto& [path, _] : Clips().items())
        listed.insert(path + (path.rfind("audio/bgm/", 0) == 0 ? ".ogg" : ".wav"));
    for (const auto& file : listed)
        EXPECT_TRUE(fs::is_regular_file(ContentDir() / file)) << "missing " << file;

    for (const char* folder : {"sprites", "uni_eyes", "uni_mouth", "audio"}) {
        // The directory iterator throws on an absent folder. Skipping it hides nothing listed,
        // since the loop above already reports those files as missing.
        if (!fs::exists(ContentDir() / folder)) continue;
        for (const auto& e : fs::recursive_directory_iterator(ContentDir() / folder)) {
            if (!e.is_regular_file()) continue;
            // Generic form uses forward slashes on every platform, so it can match the manifest's
            // keys.
            const auto rel = fs::relative(e.path(), ContentDir()).generic_string();
            EXPECT_TRUE(listed.count(rel)) << "not in the manifest: " << rel;
        }
    }
}

TEST(Manifest, ResourcePathsAreLowerCaseWithoutExtension) {
    for (const json* section : {&Sprites(), &Clips()}) {
        for (const auto& [path, _] : section->items()) {
            // Compares the path with a lower-cased copy of itself, so a failure prints both
            // spellings.
            EXPECT_EQ(path, [&] {
                auto s = path;
                std::transform(s.begin(), s.end(), s.begin(), ::tolower);
                return s;
            }());
            // Extensions are appended by the code that opens the files, so a dot in the path would
            // mean one was already there.
            EXPECT_EQ(path.find('.'), std::string::npos) << path;
            EXPECT_EQ(path.find('\\'), std::string::npos) << path;
        }
    }
}

TEST(Sprites, PngHeaderSizeMatchesManifest) {
    for (const auto& [path, entry] : Sprites().items()) {
        // Read from the file itself, so a picture that was redrawn without updating the manifest
        // is found.
        const auto size = PngHeaderSize(ContentDir() / (path + ".png"));
        // Fatal because the lines below dereference the optional.
        ASSERT_TRUE(size.has_value()) << path << " is not a PNG";
        EXPECT_EQ(size->w, entry.at("w").get<int>()) << path;
        EXPECT_EQ(size->h, entry.at("h").get<int>()) << path;
    }
}

// ---- levels ------------------------------------------------------------------------------------

TEST(Clips, WavsArePcm16At44kWithEvenLevels) {
    for (const auto& [path, entry] : Clips().items()) {
        // Music is Ogg, which ReadWav can't parse; it has its own test.
        if (path.rfind("audio/sfx/", 0) != 0) continue;
        // Adds the clip's path to each failure message in this turn of the loop.
        SCOPED_TRACE(path);
        const auto pcm = ReadWav(ContentDir() / (path + ".wav"));
        ASSERT_TRUE(pcm.has_value()) << "not a readable WAV";
        // Format 1 is uncompressed integer PCM, which the 16-bit decoding in ReadWav relies on.
        EXPECT_EQ(pcm->format, 1);
        EXPECT_EQ(pcm->bits, 16);
        EXPECT_EQ(pcm->rate, 44100);
        EXPECT_TRUE(pcm->channels == 1 || pcm->channels == 2);
        // Levels are measured from the samples, held to the loudness band, and then compared with
        // the manifest, so neither a loud file nor a stale entry passes.
        const Levels lv = Measure(*pcm);
        EXPECT_LT(lv.peak_dbfs, kPeakMaxDbfs);
        EXPECT_GE(lv.rms_dbfs, kSfxRmsMin);
        EXPECT_LE(lv.rms_dbfs, kSfxRmsMax);
        EXPECT_NEAR(lv.peak_dbfs, entry.at("peak_dbfs").get<double>(), 0.05);
        EXPECT_NEAR(lv.rms_dbfs, entry.at("rms_dbfs").get<double>(), 0.05);
        // At 44100 Hz, 0.002 s is about 88 frames.
        EXPECT_NEAR(lv.seconds, entry.at("seconds").get<double>(), 0.002);
    }
}

TEST(Clips, MusicLoopsAreOggWithinBounds) {
    // A fixed list, so a loop dropped from the manifest fails here even though the files and the
    // manifest would still agree.
    for (const char* id : {"menu", "kitchen1", "kitchen2", "arcade"}) {
        const std::string path = std::string("audio/bgm/") + id;
        SCOPED_TRACE(path);
        ASSERT_TRUE(HasClip(path));
        const auto bytes = ReadBytes(ContentDir() / (path + ".ogg"));
        ASSERT_GE(bytes.size(), 4u);
        // Ogg pages start with these four letters. The audio isn't decoded here, so the length and
        // levels below come from the manifest alone.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
        const auto& e = Clips().at(path);
        EXPECT_GE(e.at("seconds").get<double>(), 15.0);
        EXPECT_LE(e.at("seconds").get<double>(), 30.0);
        EXPECT_LT(e.at("peak_dbfs").get<double>(), kPeakMaxDbfs);
        EXPECT_GE(e.at("rms_dbfs").get<double>(), kMusicRmsMin);
        EXPECT_LE(e.at("rms_dbfs").get<double>(), kMusicRmsMax);
    }
}

// ---- sound ids the game plays ----------------------------------------------------------------

TEST(Voices, EveryInstructionAndPromptHasItsLine) {
    // Instruction ids of the donut game, and the prompts and praise lines played by code.
    const std::vector<std::string> required = {"add_sugar",
                                               "add_salt",
                                               "add_flour",
                                               "add_yeast",
                                               "add_water",
                                               "add_flavor",
                                               "mix_ingredients",
                                               "refrigerate_dough",
                                               "rolling_board",
                                               "cut_donut_shape",
                                               "put_dough_on_pan",
                                               "fry_dough",
                                               "fry_donut",
                                               "remove_donuts",
                                               "fill_jelly",
                                               "select_jelly",
                                               "inject_jelly",
                                               "select_glaze",
                                               "decorate",
                                               "tap_to_play",
                                               "select_flavor",
                                               "make_more",
                                               "yummy",
                                               "super_job",
                                               "fantastic",
                                               "good_job",
                                               "great_job"};
    // Non-fatal, so one run names all the absent lines.
    for (const auto& id : required) EXPECT_TRUE(HasClip("audio/sfx/vo_" + id)) << "vo_" << id;
}

TEST(Voices, EveryLineOfTheVoiceListIsSpokenAtAPlausibleLength) {
    const auto lines = VoiceLines();
    ASSERT_FALSE(lines.empty()) << "cannot read " << (ToolsDir() / "audio" / "voice_lines.tsv");
    for (const auto& [clip, words] : lines) {
        SCOPED_TRACE(clip + ": " + words);
        // The names in the list carry the prefix already, so the path below adds only the folder.
        EXPECT_EQ(clip.rfind("vo_", 0), 0u);
        const std::string path = "audio/sfx/" + clip;
        // Fatal, because the length lookup below throws for an unknown clip.
        ASSERT_TRUE(HasClip(path));
        // Unhurried speech: roughly 0.15 to 0.6 s per word plus the lead-in and tail; a clip cut
        // short or a synthesiser stall falls outside.
        const double secs = Clips().at(path).at("seconds").get<double>();
        const int n = WordCount(words);
        // Three words must take between 0.2 + 0.45 = 0.65 s and 1.0 + 1.8 = 2.8 s.
        EXPECT_GE(secs, 0.2 + 0.15 * n);
        EXPECT_LE(secs, 1.0 + 0.6 * n);
    }
}

TEST(Effects, EveryActionSoundExists) {
    const std::vector<std::string> required = {"tap",
                                               "ding",
                                               "bonus",
                                               "pour",
                                               "crack",
                                               "drop",
                                               "whisk",
                                               "door",
                                               "tick",
                                               "clock_done",
                                               "roll",
                                               "cut",
                                               "sizzle",
                                               "switch",
                                               "heated",
                                               "suck",
                                               "inject",
                                               "bite",
                                               "poof",
                                               "pickup",
                                               "whoosh",
                                               "pop",
                                               "fry",
                                               "splat_candy_fish",
                                               "splat_jelly_fish",
                                               "splat_turtle",
                                               "splat_golden_donut"};
    // The ids are file names without the voice prefix; the splat ones end in the kind's name,
    // which the splat test relies on too.
    for (const auto& id : required) EXPECT_TRUE(HasClip("audio/sfx/" + id)) << id;
}

// ---- sprite sets the pieces load by name ------------------------------------------------------

struct FlavourSet {
    // Has no trailing slash; the test adds it along with the flavour.
    std::string folder;
    int frames;        // 0: one sprite named by the flavour; n: frames flavour1..flavourN
    bool vanilla_too;  // vanilla has no flavouring step, so it has no flavouring bowl
};

TEST(FlavourSprites, EveryFlavourHasEveryFlavourSprite) {
    const std::vector<FlavourSet> sets = {
        {"sprites/game/mix/batter", 4, true},    {"sprites/game/mix/info", 0, true},
        {"sprites/game/mix/flavor", 0, false},   {"sprites/game/chill/item", 0, true},
        {"sprites/game/rolling/dough", 4, true}, {"sprites/game/rolling/cut", 0, true},
        {"sprites/game/pan/dough", 0, true},     {"sprites/game/fry/raw", 0, true},
        {"sprites/game/fry/final", 0, true},     {"sprites/game/decor/donut", 0, true},
        {"sprites/select/card", 0, true},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.folder);
        std::optional<Size> shared;  // every flavour's picture fills the same image of a piece
        for (const auto& f : kFlavours) {
            // False only for vanilla in a set that leaves it out, which here is the flavouring
            // folder.
            const bool wanted = set.vanilla_too || f != "vanilla";
            std::vector<std::string> names;
            // Matcha gives "matcha" for a single sprite, or "matcha1" to "matcha4" for 4 frames.
            if (set.frames == 0) names.push_back(f);
            for (int i = 1; i <= set.frames; ++i) names.push_back(f + std::to_string(i));
            for (const auto& n : names) {
                const std::string path = set.folder + "/" + n;
                // Works both ways: a wanted sprite must be there, and a vanilla flavouring picture
                // must not.
                EXPECT_EQ(HasSprite(path), wanted) << path;
                // Framed sets are left to the check below, which compares sizes within one flavour
                // and not across flavours.
                if (!wanted || !HasSprite(path) || set.frames > 0) continue;
                // The first flavour found sets the size that the rest of this folder must match.
                if (!shared) shared = SpriteSize(path);
                EXPECT_EQ(SpriteSize(path), *shared) << path;
            }
            if (set.frames > 0) {  // cross-faded frames must line up exactly
                // One frame beyond the last must be absent, so a set that grows without its count
                // being raised here is noticed.
                EXPECT_FALSE(HasSprite(set.folder + "/" + f + std::to_string(set.frames + 1)));
                // Frame 1 is the reference for the others, so without it the loop doesn't run; its
                // absence was reported above.
                for (int i = 2; i <= set.frames && HasSprite(set.folder + "/" + f + "1"); ++i)
                    EXPECT_EQ(SpriteSize(set.folder + "/" + f + std::to_string(i)),
                              SpriteSize(set.folder + "/" + f + "1"));
            }
        }
    }
    // The pouring pictures follow the flavouring bowls: five flavours have one and vanilla must
    // not.
    for (const auto& f : kFlavours)
        EXPECT_EQ(HasSprite("sprites/game/mix/flavor/" + f + "_pour"), f != "vanilla") << f;
    EXPECT_TRUE(HasSprite("sprites/game/mix/flavor_bowl"));  // the flavouring lies in its own bowl
    for (const auto& f : kFlavours) {  // the fridge tray fits the dough into 100 units
        const Size tray = SpriteSize("sprites/game/chill/item/" + f);
        // Limiting the longer side bounds both.
        EXPECT_LE(std::max(tray.w, tray.h), 100) << f;
    }
}

TEST(DecorSprites, CategoriesHaveExactlyTheirItemsAndLayersFitTheDonut) {
    // A unique face slot loads its pictures from the folder named by its id, the category.
    const std::vector<std::pair<std::string, int>> categories = {
        {"sprites/game/decor/glaze", 6},
        {"sprites/game/decor/sprinkles", 6},
        {"sprites/game/decor/candies", 8},
        {"sprites/game/decor/fruits", 8},
        {"uni_eyes", 6},
        {"uni_mouth", 6}};
    // Chocolate can stand for all the donuts, because the flavour test holds that folder to one
    // shared size.
    const Size donut = SpriteSize("sprites/game/decor/donut/chocolate");
    for (const auto& [folder, count] : categories) {
        SCOPED_TRACE(folder);
        // Takes the last part of the path: "sprites/game/decor/glaze" gives "glaze". Without a
        // slash rfind returns npos, and adding 1 wraps to 0, so "uni_eyes" is kept whole.
        const std::string cat = folder.substr(folder.rfind('/') + 1);
        for (int i = 1; i <= count; ++i) {
            const std::string path = folder + "/_" + std::to_string(i);
            // Fatal because SpriteSize below throws for an absent picture.
            ASSERT_TRUE(HasSprite(path)) << path;
            // glaze and sprinkles are full layers laid exactly over the donut
            if (cat == "glaze" || cat == "sprinkles") {
                EXPECT_EQ(SpriteSize(path), donut) << path;
            }
        }
        // Together with the loop this fixes the numbering: six glazes must be _1 to _6, with no _7
        // and no _0.
        EXPECT_FALSE(HasSprite(folder + "/_" + std::to_string(count + 1)));
        EXPECT_FALSE(HasSprite(folder + "/_0"));
    }
}

TEST(PageSprites, BackgroundsCoverEveryScreenShapeAndShareOneSize) {
    const std::vector<std::string> ids = {"mix",   "chill",  "rolling", "pan",   "fry",
                                          "jelly", "jelly1", "jelly2",  "decor", "_1",
                                          "_2",    "_3",     "_4"};
    // Mix is the reference size for the backgrounds in the list.
    const Size first = SpriteSize("sprites/bg/mix");
    for (const auto& id : ids) {
        const std::string path = "sprites/bg/" + id;
        ASSERT_TRUE(HasSprite(path)) << path;
        EXPECT_EQ(SpriteSize(path), first) << path;
    }
    // Only mix is measured from sprites/bg, as the loop above has shown its listed pictures to be
    // the same size.
    for (const auto& path : {"sprites/bg/mix", "sprites/menu/bg", "sprites/select/bg",
                             "sprites/splat/bg", "sprites/ui/loading/bg"}) {
        ASSERT_TRUE(HasSprite(path)) << path;
        const Size s = SpriteSize(path);
        // Larger pictures pass; these are lower bounds, unlike the exact match above.
        EXPECT_GE(s.w, 1386) << path << ": too narrow for 19.5:9";
        EXPECT_GE(s.h, 852) << path << ": too short for 4:3";
    }
}

TEST(PageSprites, EachJellyKindHasItsPictures) {
    // Four folders with five kinds each make 20 pictures.
    for (const auto* folder : {"fill", "jar_fill", "choice", "drop"})
        for (const auto& kind : kJellies) {
            const std::string path = std::string("sprites/game/jelly/") + folder + "/" + kind;
            EXPECT_TRUE(HasSprite(path)) << path;
        }
}

TEST(SplatSprites, KindsFitTheLaneAndEachHasSplashAndSound) {
    for (const auto* kind : {"candy_fish", "jelly_fish", "turtle", "golden_donut"}) {
        const std::string path = std::string("sprites/splat/") + kind;
        SCOPED_TRACE(path);
        ASSERT_TRUE(HasSprite(path));
        const Size s = SpriteSize(path);
        EXPECT_LE(std::max(s.w, s.h), 188);  // the game fits larger pictures down to 188
        // The splash picture and the sound are both found by the kind's name, so a new kind needs
        // all three assets under one name.
        const std::string splash = std::string("sprites/splat/splash/") + kind;
        ASSERT_TRUE(HasSprite(splash));
        // The splash has its own limit, again on the longer side.
        EXPECT_LE(std::max(SpriteSize(splash).w, SpriteSize(splash).h), 175);
        EXPECT_TRUE(HasClip(std::string("audio/sfx/splat_") + kind));
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(HasSprite("sprites/splat/end/logo" + std::to_string(i)));
}

TEST(UiSprites, ButtonsAreBigEnoughToTouch) {
    // Counts the matches so that a renamed folder can't let the test pass without checking a
    // single button.
    int buttons = 0;
    for (const auto& [path, e] : Sprites().items()) {
        if (path.rfind("sprites/ui/buttons/", 0) != 0) continue;
        ++buttons;
        // Each side is checked by itself, so a wide but flat button fails.
        EXPECT_GE(e.at("w").get<int>(), 96) << path;
        EXPECT_GE(e.at("h").get<int>(), 96) << path;
    }
    EXPECT_GT(buttons, 0);
}

TEST(Fonts, BannerAndBodyFontsShipWithTheirLicence) {
    for (const auto* name : {"banner.ttf", "body.ttf"}) {
        const auto b = ReadBytes(ContentDir() / "fonts" / name);
        // Be32 reads four bytes, so a missing or shorter file has to stop the test here.
        ASSERT_GE(b.size(), 4u) << name;
        // The version tag of a font with TrueType outlines, stored big-endian; an OpenType font
        // with CFF outlines starts with "OTTO" and fails.
        EXPECT_EQ(Be32(b.data()), 0x00010000u) << name << " is not a TrueType font";
    }
    EXPECT_TRUE(fs::is_regular_file(ContentDir() / "fonts" / "OFL.txt"));
}

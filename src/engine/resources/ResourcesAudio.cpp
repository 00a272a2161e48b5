// Audio clips of the resource cache. With a mixer open a clip is decoded into the mixer's
// format and its length comes from the samples; without one (headless runs, no device) the
// length is read from the file, so a clip lasts the same either way.

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/audio/ClipLength.h"
#include "engine/backend/sdl/ClipFile.h"
#include "engine/core/Log.h"
#include "engine/platform/FileText.h"
#include "engine/platform/FolderListing.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

const std::vector<std::string> kClipExtensions = {".wav", ".ogg"};

bool IsClipFile(const fs::path& file) {
    return std::find(kClipExtensions.begin(), kClipExtensions.end(), file.extension().string()) !=
           kClipExtensions.end();
}

// The file is checked before the mixer sees it: the mixer trusts the sizes it declares.
ClipPtr OpenClip(const std::string& path, const std::string& file, std::string& problem) {
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) {
        problem = "cannot open the file";
        return nullptr;
    }
    const FileBytes data(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    if (!DeclaredSizesFit(data, problem)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->name = fs::path(file).stem().string();
    if (MixerOpen()) {
        clip->chunk = DecodeClip(data, clip->length, problem);
        clip->bytes = ClipBytes(clip->chunk);
        return clip->chunk ? clip : nullptr;
    }
    const std::optional<double> length = SoundFileLength(data, problem);
    if (!length) return nullptr;
    clip->length = float(*length);
    return clip;
}

}  // namespace

AudioClip::~AudioClip() {
    FreeClip(chunk);
}

ClipPtr Resources::LoadClip(std::string_view path) {
    const std::string key(path);
    if (auto it = m_clips.find(key); it != m_clips.end()) return it->second;

    const std::string file = FindFile(path, kClipExtensions);
    std::string problem;
    ClipPtr clip = file.empty() ? nullptr : OpenClip(key, file, problem);
    if (!clip && !std::exchange(m_missingLogged["sound:" + key], true))
        m_log.Error(file.empty() ? "sound not found: " + key
                                 : "sound cannot be decoded: " + file + ": " + problem);
    m_clips[key] = clip;  // a failure is remembered too: one attempt per path
    return clip;
}

bool Resources::HasClip(std::string_view path) const {
    if (auto it = m_clips.find(std::string(path)); it != m_clips.end())
        return it->second != nullptr;
    return !FindFile(path, kClipExtensions).empty();
}

std::vector<ClipPtr> Resources::LoadClipsIn(std::string_view folder) {
    const FolderListing listing = ListFiles(fs::path(m_contentDir) / folder, false);
    std::vector<std::string> names;
    for (const std::string& file : listing.files)
        if (IsClipFile(file)) names.push_back(fs::path(file).stem().string());
    if (!listing.problems.empty() &&
        !std::exchange(m_missingLogged["sound folder:" + std::string(folder)], true))
        for (const FolderProblem& p : listing.problems)
            m_log.Error("sound folder " + std::string(folder) + (p.path.empty() ? "" : "/") +
                        p.path + ": " + p.what);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());  // tap.wav beside tap.ogg

    std::vector<ClipPtr> clips;
    for (const std::string& name : names)
        if (ClipPtr clip = LoadClip(std::string(folder) + "/" + name))
            clips.push_back(std::move(clip));
    return clips;
}

}  // namespace Engine

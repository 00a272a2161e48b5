#pragma once
// The engine with its audio system in a headless run: a first scene holding the engine, the
// audio system template with a sound-effect manager (players cloned from a template) and a
// music manager, over a content folder of its own whose silent clips have lengths chosen for
// counting frames. Or over the shipped content, for the real clips.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessRun.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFiles.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace AudioTesting {

using Yamble::Audio::YAudioSystem;
using Yamble::Audio::YBgmManager;
using Yamble::Audio::YSfxManager;
using Yamble::Audio::YSound;

// 8 kHz mono, so lengths in eighths of a millisecond are exact.
inline Testing::ByteList Silence(float seconds) {
    return Testing::MakeWav({8000, 1, 16, 1}, std::size_t(std::lround(seconds * 8000)));
}

struct ClipFile {
    std::string path;  // resource path, e.g. "audio/sfx/a"
    float seconds;
};

// The clips of the own content folder.
inline const std::vector<ClipFile> kClips = {
    {"audio/sfx/a", 0.5f},    {"audio/sfx/b", 0.25f},   {"audio/sfx/tap", 0.25f},
    {"audio/sfx/long", 2.0f}, {"audio/bgm/one", 0.5f},  {"audio/bgm/two", 0.25f},
    {"audio/bgm/game", 2.0f}, {"audio/bgm/menu", 2.0f}, {"audio/bgm/glob", 2.0f},
};

struct RigSetup {
    std::string sfxFields;            // extra YSfxManager fields, e.g. R"("sfxChannel": 3)"
    std::string bgms = "[]";          // the music manager's playlists
    std::string extraManagers;        // more objects under the audio system, JSON objects
    std::string firstScene = "Boot";  // the name the engine's scene loads under
    bool shippedContent = false;      // the repository's content instead of kClips
    std::vector<std::pair<std::string, Testing::ByteList>> extraFiles;  // put before start-up

    RigSetup& Sfx(std::string fields) { return sfxFields = std::move(fields), *this; }
    RigSetup& Bgms(std::string lists) { return bgms = std::move(lists), *this; }
    RigSetup& Managers(std::string objects) { return extraManagers = std::move(objects), *this; }
    RigSetup& First(std::string scene) { return firstScene = std::move(scene), *this; }
    RigSetup& Shipped() { return shippedContent = true, *this; }
    RigSetup& File(std::string path, Testing::ByteList bytes) {
        extraFiles.emplace_back(std::move(path), std::move(bytes));
        return *this;
    }
};

inline std::string EngineScene(const RigSetup& s) {
    const std::string sfxFields = s.sfxFields.empty() ? "" : ", " + s.sfxFields;
    const std::string extra = s.extraManagers.empty() ? "" : s.extraManagers + ",";
    return R"({"format": 1, "objects": [
      { "name": "Engine", "components": [{ "type": "NoxEngine", "m_systemTemplates": ["@Templates/Audio"] }] },
      { "name": "Templates", "active": false, "children": [
        { "name": "Audio", "components": [{ "type": "YAudioSystem" }], "children": [ )" +
           extra + R"(
          { "name": "Sfx", "components": [{ "type": "YSfxManager",
              "templateSound": "@Templates/Audio/Sfx/Sound")" +
           sfxFields + R"( }],
            "children": [{ "name": "Sound", "active": false,
                           "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] },
          { "name": "Bgm", "components": [{ "type": "YBgmManager",
              "soundSource": "@Templates/Audio/Bgm/Music", "bgms": )" +
           s.bgms + R"( }],
            "children": [{ "name": "Music", "components": [{ "type": "AudioSource" }, { "type": "YSound" }] }] }
        ] } ] } ] })";
}

class AudioRig {
  public:
    explicit AudioRig(const RigSetup& setup = {}) : rt(Settings(setup)) {
        rt.log.SetEcho(false);
        loaded = rt.scenes.LoadSceneFromText(setup.firstScene, EngineScene(setup));
        if (!loaded) return;
        auto* engine = Yamble::Core::NoxEngine::Instance();
        system = engine ? engine->GetSystem<YAudioSystem>() : nullptr;
        if (!system) return;
        sfx = system->GetManager<YSfxManager>();
        bgm = system->GetManager<YBgmManager>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(rt.settings.fixedDelta);
    }
    // Frames of the fixed delta that a length covers, rounded down.
    int FramesIn(float seconds) const { return int(seconds / rt.settings.fixedDelta); }
    bool LoadEmpty(const std::string& name) {
        return rt.scenes.LoadSceneFromText(name, R"({"format": 1, "objects": []})");
    }

    static Engine::AudioSource& Source(const YSound& player) {
        return *player.GetComponent<Engine::AudioSource>();
    }
    Engine::AudioSource& Music() const { return Source(*bgm->soundSource.Get()); }
    // The clip names of the players in use, in the order they started.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const YSound* s : sfx->CurrentPlaying()) names.push_back(s->AudioName());
        return names;
    }
    int CountLines(const std::string& line) const {
        int n = 0;
        for (const std::string& l : rt.log.Lines()) n += l == line;
        return n;
    }
    int CountErrors(const std::string& fragment) const {
        int n = 0;
        for (const std::string& e : rt.log.Errors()) n += e.find(fragment) != std::string::npos;
        return n;
    }

    Testing::TempContent content, data;  // made before the run that reads them
    Engine::Runtime rt;
    bool loaded = false;
    YAudioSystem* system = nullptr;
    YSfxManager* sfx = nullptr;
    YBgmManager* bgm = nullptr;

  private:
    Engine::Settings Settings(const RigSetup& setup) {
        Engine::Settings s = Testing::HeadlessSettings(data.Dir());
        if (setup.shippedContent) return s;
        content.Put("materials.json", Testing::ReadBytes("content/materials.json"));
        for (const ClipFile& c : kClips) content.Put(c.path + ".wav", Silence(c.seconds));
        for (const auto& [path, bytes] : setup.extraFiles) content.Put(path, bytes);
        s.contentDir = content.Dir();
        return s;
    }
};

}  // namespace AudioTesting

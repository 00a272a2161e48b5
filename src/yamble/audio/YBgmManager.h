#pragma once
// Music: one player running the playlist of the current scene. A playlist repeats in order
// for ever; a scene without its own playlist leaves the music as it is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/audio/ClipMap.h"
#include "yamble/audio/IAudioManager.h"
#include "yamble/audio/SoundId.h"
#include "yamble/audio/YSound.h"

namespace Yamble::Audio {

class YBgmManager : public Engine::Component, public IAudioManager {
  public:
    struct BgmData {
        std::string name;            // a clip in `path`
        std::int32_t loopCount = 0;  // kept for the designers; playback plays each track once

        template <class F>
        static void Describe(F& f) {
            f.Field("name", &BgmData::name, MusicId);
            f.Field("loopCount", &BgmData::loopCount);
        }
    };

    struct BgmsData {
        bool isGlobal = false;
        std::string sceneName;
        std::vector<BgmData> bgms;

        template <class F>
        static void Describe(F& f) {
            f.Field("isGlobal", &BgmsData::isGlobal);
            f.Field("sceneName", &BgmsData::sceneName);
            f.Field("bgms", &BgmsData::bgms);
        }
    };

    Engine::Ref<YSound> soundSource;
    std::vector<BgmsData> bgms;
    std::string path = kBgmFolder;

    template <class F>
    static void Describe(F& f) {
        f.Field("soundSource", &YBgmManager::soundSource);
        f.Field("bgms", &YBgmManager::bgms);
        f.Field("path", &YBgmManager::path);
    }

    // The music on/off switch. Reads the switch itself, not the source, which is silent
    // between two tracks.
    float Volume() const override;
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(Engine::Scene& scene) override;
    void UpdateAudio(float dt) override;
    // Cuts over to that track at once; a name without a clip leaves the music as it is.
    void Play(const BgmData& bgm);

    const BgmsData* CurrentPlaylist() const { return _curPlaying; }
    std::int32_t TrackIndex() const { return _bgmCount; }

  private:
    void ReportMissingTracks() const;

    ClipMap _audioClips;
    std::int32_t _bgmCount = 0;
    const BgmsData* _curPlaying = nullptr;  // an entry of `bgms`
};

}  // namespace Yamble::Audio

#pragma once
// Short sounds and voice prompts on a fixed pool of players. A sound is played by the name of
// its clip in `path`; when every player is busy the request is dropped.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "yamble/audio/ClipMap.h"
#include "yamble/audio/IAudioManager.h"
#include "yamble/audio/SoundId.h"
#include "yamble/audio/YSound.h"

namespace Yamble::Audio {

class YSfxManager : public Engine::Component, public IAudioManager {
  public:
    using PlayOptions = YSound::PlayOptions;

    // The audio output mixes 32 voices: more players could never all be heard.
    static constexpr std::int32_t kMaxChannels = 32;

    std::string path = kSfxFolder;
    Engine::Ref<YSound> templateSound;
    std::int32_t sfxChannel = 16;
    bool isLazyLoad = false;

    template <class F>
    static void Describe(F& f) {
        f.Field("path", &YSfxManager::path);
        f.Field("templateSound", &YSfxManager::templateSound);
        f.Field("sfxChannel", &YSfxManager::sfxChannel, Engine::AtMost{kMaxChannels});
        f.Field("isLazyLoad", &YSfxManager::isLazyLoad);
    }

    float Volume() const override { return _volume; }
    // The sound on/off switch: reaches the players in use too.
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(Engine::Scene&) override {}
    void UpdateAudio(float dt) override;

    void PlaySound(std::string_view audioClipName,
                   std::optional<PlayOptions> options = std::nullopt,
                   std::function<void()> onStopCallback = {});
    void PlaySound(std::string_view audioClipName, bool shouldRecycle,
                   std::function<void()> onStopCallback = {});
    void PlayRecycleSound(std::string_view name);
    void PlayAfterStop(std::string_view name);
    // Makes room for one more sound when the pool is full.
    void ReleaseCurrentPlaying(std::string_view name);
    // The first player in use with that clip, else the oldest one in use.
    void StopCurrentPlaying(std::string_view name);
    void StopAudioByName(std::string_view name);
    void StopAllAudio();
    bool IsSoundPlaying(std::string_view name) const;

    const std::vector<YSound*>& Sources() const { return _sources; }
    const std::vector<YSound*>& CurrentPlaying() const { return _currentPlaying; }

  private:
    YSound& CreatePlayer();
    Engine::ClipPtr FindClip(std::string_view name);
    YSound* FreePlayer() const;

    std::vector<YSound*> _sources;
    std::vector<YSound*> _currentPlaying;
    std::vector<YSound*> _updating;  // the players of this update, reused every frame
    ClipMap _audioClips;
    float _volume = 1;
};

}  // namespace Yamble::Audio

#include "yamble/audio/YBgmManager.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Audio {

void YBgmManager::InitAudioManager() {
    LoadClipsInto(_audioClips, path);
    if (YSound* sound = soundSource.Get())
        sound->InitSound();
    else
        Engine::CurrentRun().log.Error(DebugName() +
                                       ": soundSource is not set; no music will play");
    ReportMissingTracks();
}

void YBgmManager::ReportMissingTracks() const {
    // Such a track is skipped when its turn comes; say so once, not on every round.
    std::vector<std::string_view> told;
    for (const BgmsData& list : bgms)
        for (const BgmData& track : list.bgms) {
            if (_audioClips.contains(track.name) ||
                std::find(told.begin(), told.end(), track.name) != told.end())
                continue;
            told.push_back(track.name);
            Engine::CurrentRun().log.Error(DebugName() + ": bgms: music \"" + track.name +
                                           "\" not found in " + path);
        }
}

float YBgmManager::Volume() const {
    const YSound* sound = soundSource.Get();
    return sound ? sound->MaxVolume() : 0;
}

void YBgmManager::SetVolume(float volume) {
    if (YSound* sound = soundSource.Get()) sound->SetVolume(volume);
}

void YBgmManager::OnChangeScene(Engine::Scene& scene) {
    auto found = std::find_if(bgms.begin(), bgms.end(), [&](const BgmsData& e) {
        return e.sceneName == scene.Name() || e.isGlobal;
    });
    if (found == bgms.end()) return;
    if (_curPlaying && (_curPlaying->isGlobal || _curPlaying->sceneName == scene.Name())) return;
    _curPlaying = &*found;
    _bgmCount = 0;
    // An empty playlist has no first track: like a missing one, the music goes on.
    if (!found->bgms.empty()) Play(found->bgms.front());
}

void YBgmManager::Play(const BgmData& bgm) {
    YSound* sound = soundSource.Get();
    auto it = _audioClips.find(bgm.name);
    if (!sound || it == _audioClips.end()) return;
    sound->ResetSound();
    sound->PlaySound(it->second);
}

void YBgmManager::UpdateAudio(float dt) {
    YSound* sound = soundSource.Get();
    if (!sound) return;
    if (sound->IsPlaying()) {
        sound->UpdateSound(dt);
        return;
    }
    if (!_curPlaying || _curPlaying->bgms.empty()) return;
    _bgmCount = (_bgmCount + 1) % std::int32_t(_curPlaying->bgms.size());
    // In use even if the track has no clip: it then frees itself on a following update.
    sound->Object().SetActive(true);
    Play(_curPlaying->bgms[std::size_t(_bgmCount)]);
}

}  // namespace Yamble::Audio

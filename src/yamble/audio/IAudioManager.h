#pragma once
// What the audio system drives: every manager under its object (sound effects, music).
namespace Engine {
class Scene;
}

namespace Yamble::Audio {

class IAudioManager {
  public:
    virtual ~IAudioManager() = default;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    virtual void OnChangeScene(Engine::Scene& scene) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Yamble::Audio

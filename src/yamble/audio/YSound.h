#pragma once
// One player: a component beside an audio source on its own object. The object is active
// exactly while the player is in use, so a pool can tell free players at a glance.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "yamble/chrono/Timer.h"

namespace Engine {
class AudioSource;
}

namespace Yamble::Audio {

class YSound : public Engine::Component {
  public:
    struct PlayOptions {
        std::int32_t loopCount = 0;  // number of plays; negative: for ever
        float startDelay = 0;        // seconds
    };

    Engine::Event<> OnDeactivated;

    void InitSound();
    // With options playback waits for the delay and starts in UpdateSound; without, it
    // starts at once and plays the clip one time.
    void PlaySound(const Engine::ClipPtr& clip, std::optional<PlayOptions> options = std::nullopt,
                   std::function<void()> onStop = {});
    // Starts the source at the player's volume.
    void PlaySound();
    void UpdateSound(float dt);
    void StopSound() { ResetSound(); }
    // Frees the player; never calls the stop callback.
    void ResetSound();

    float Volume() const;
    void SetVolume(float volume);
    // The volume the player plays at, also while it is free (the source then reads 0).
    float MaxVolume() const { return _maxVolume; }
    bool IsPlaying() const;
    const std::string& AudioName() const;

  private:
    Engine::AudioSource* _audioSource = nullptr;
    std::optional<Chrono::Timer> _delayTimer;
    // Audible until an owner says otherwise: the game sets its switches at start-up.
    float _maxVolume = 1;
    std::int32_t _loopCount = 0;
    std::function<void()> _onStopCallback;
    std::uint32_t _starts = 0;  // tells whether a stop callback restarted this player
};

}  // namespace Yamble::Audio

#pragma once
// The app-wide keeper of the arcade's best score: read (or created) when the engine starts,
// held in memory while games run, written to the data folder when a game saves.
#include <string>

#include "engine/scene/Component.h"
#include "yamble/arcade/GameProgressData.h"
#include "yamble/core/ISystem.h"
#include "yamble/serialization/JsonDataSerializer.h"

namespace Yamble::ArcadeShooting {

class YArcShootSystem : public Engine::Component, public Core::ISystem {
  public:
    static constexpr const char* kCreateMessage =
        "arcmoving progress data doesnt exist, create new";

    void InitSystem() override {}
    // Load-or-create: a missing or damaged file gives a fresh record, saved at once.
    void StartSystem(Core::NoxEngine& gameEngine) override;
    void UpdateSystem(float dt) override { (void)dt; }

    // Writes the record; false (and logged) when the data folder refused it.
    bool SaveProgress();
    int HighScore() const { return _progress.highScore; }
    void SetHighScore(int highScore) { _progress.highScore = highScore; }
    std::string ProgressDataPath() const;

  private:
    GameProgressData _progress;
    Serialization::JsonDataSerializer _serializer;
};

}  // namespace Yamble::ArcadeShooting

/*
 * Loads the arcade's progress record when the engine starts and writes it back on request, under
 * one fixed file name.
 */
#include "yamble/arcade/YArcShootSystem.h"

#include "engine/app/Runtime.h"
#include "yamble/arcade/Settings.h"
#include "yamble/serialization/LoadOrCreate.h"
#include "yamble/utils/Print.h"

namespace Yamble::ArcadeShooting {

// Replaces the whole record in memory, so a score set before this call is lost.
void YArcShootSystem::StartSystem(Core::NoxEngine&) {
    _progress = Serialization::LoadOrCreate<GameProgressData>(
        _serializer, Settings::FileGameData, Core::Print::Txt(kCreateMessage, "cyan"));
}

bool YArcShootSystem::SaveProgress() {
    return _serializer.Save(_progress, ProgressDataPath(), false);
}

std::string YArcShootSystem::ProgressDataPath() const {
    return Engine::CurrentRun().data.PathOf(Settings::FileGameData);
}

}  // namespace Yamble::ArcadeShooting

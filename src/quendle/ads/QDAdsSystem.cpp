/*
 * Restores the saved ads switch at start, writes it back on each change and passes "off" on to the
 * flag behind IsDisabled().
 */
#include "quendle/ads/QDAdsSystem.h"

#include "engine/app/Runtime.h"

namespace Quendle::Ads {

void QDAdsSystem::StartSystem(Yamble::Core::NoxEngine& gameEngine) {
    Engine::Runtime& rt = Engine::CurrentRun();
    const std::string path = rt.data.PathOf(kFileName);
    if (_serializer.Exists(path)) {
        if (auto saved = _serializer.Load<AdsOffData>(path))
            _saved = *saved;
        else
            rt.log.Error(std::string("ads: the saved switch ") + kFileName +
                         " could not be read; ads stay on");
    }
    if (_saved.adsOff) IsDisabled().Next(true);
    YAdSystem::StartSystem(gameEngine);
}

bool QDAdsSystem::SetAdsOff(bool off) {
    // Memory changes even if the save fails, so AdsOff() follows the choice during this run.
    _saved.adsOff = off;
    const bool saved = _serializer.Save(_saved, Engine::CurrentRun().data.PathOf(kFileName), false);
    // False is never sent: after off and on again, AdsOff() is false while IsDisabled() stays
    // true.
    if (off && !IsDisabled().Value) IsDisabled().Next(true);
    return saved;
}

}  // namespace Quendle::Ads

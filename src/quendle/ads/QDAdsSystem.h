#pragma once
// The ad system the game's engine object carries, and the one the pages fetch. It keeps the
// parents' "ads off" switch in a small file of the data folder and reads it before the base
// start, so that a run with ads off never starts a provider.
#include <string>

#include "yamble/ads/YAdSystem.h"
#include "yamble/serialization/JsonDataSerializer.h"

namespace Quendle::Ads {

struct AdsOffData {
    bool adsOff = false;

    template <class F>
    static void JsonMembers(F& f) {
        f.Member("adsOff", &AdsOffData::adsOff);
    }
};

class QDAdsSystem : public Yamble::Ads::YAdSystem {
  public:
    static constexpr const char* kFileName = "adsoff.json";

    // A missing file is "ads on"; a damaged one is reported, kept aside, and ads stay on.
    void StartSystem(Yamble::Core::NoxEngine& gameEngine) override;

    bool AdsOff() const { return _saved.adsOff; }
    // Saves the switch (an atomic write; false, logged, when it failed). Off switches the ad
    // system off at once; on again takes effect from the next start (the switch is one-way
    // within a run).
    bool SetAdsOff(bool off);

  private:
    AdsOffData _saved;
    Yamble::Serialization::JsonDataSerializer _serializer;
};

}  // namespace Quendle::Ads

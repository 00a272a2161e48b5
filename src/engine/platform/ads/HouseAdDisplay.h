#pragma once
// Where the house ad network puts its full-screen cards: the view of the run (or a test's
// stand-in). Called on the frame loop only. The card's two calls go back to the network, which
// raises the ad's events on its own thread.
#include <functional>

#include "engine/platform/ads/HouseAdTypes.h"

namespace Engine::Ads {

struct HouseAdCard {
    HouseAdKind kind = HouseAdKind::Interstitial;
    bool test = false;              // served for a test unit id: the card says so
    float closeAfter = 0;           // seconds until the close control appears
    float watchSeconds = 0;         // rewarded: seconds to watch to the end
    std::function<void()> watched;  // rewarded: the player has watched to the end
    std::function<void()> closed;   // the player closed the card
};

class HouseAdDisplay {
  public:
    virtual ~HouseAdDisplay() = default;
    virtual void OpenCard(HouseAdCard card) = 0;
};

}  // namespace Engine::Ads

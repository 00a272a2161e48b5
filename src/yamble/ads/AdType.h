#pragma once
#include <cstdint>

namespace Yamble::Ads {

// Stored in scene data as its number.
enum class AdType : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2, OpenAd = 3 };

}  // namespace Yamble::Ads

#pragma once
// The ad system the game's engine object carries, and the one the pages fetch.
#include "yamble/ads/YAdSystem.h"

namespace Quendle::Ads {

class QDAdsSystem : public Yamble::Ads::YAdSystem {};

}  // namespace Quendle::Ads

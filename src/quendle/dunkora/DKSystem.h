#pragma once
// The game system the engine object carries; found by a lookup for QDSystem or YFSystem.
#include "quendle/food/QDSystem.h"

namespace Quendle::Dunkora {

class DKSystem : public Food::QDSystem {};

}  // namespace Quendle::Dunkora

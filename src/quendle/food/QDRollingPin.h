#pragma once
// The rolling pin: a plain draggable piece. Its own type is what matters: the dough rolls
// under drags of a pin only.
#include "yamble/food/YFGameDraggableItem.h"

namespace Quendle::Food {

class QDRollingPin : public Yamble::Food::YFGameDraggableItem {};

}  // namespace Quendle::Food

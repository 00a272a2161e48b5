#include "yamble/Register.h"

namespace Yamble {

void RegisterTouchComponents() {
}

}  // namespace Yamble

#include "yamble/Register.h"

namespace Yamble {

void RegisterTweenComponents() {
}

}  // namespace Yamble

#include "yamble/Register.h"

namespace Yamble {

void RegisterScreenComponents() {
}

}  // namespace Yamble

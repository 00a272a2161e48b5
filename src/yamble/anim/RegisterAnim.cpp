#include "yamble/Register.h"

namespace Yamble {

void RegisterAnimComponents() {
}

}  // namespace Yamble

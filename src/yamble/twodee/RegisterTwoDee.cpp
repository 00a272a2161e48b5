#include "yamble/Register.h"

namespace Yamble {

void RegisterTwoDeeComponents() {
}

}  // namespace Yamble

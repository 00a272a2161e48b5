#include "yamble/Register.h"

namespace Yamble {

void RegisterFoodComponents() {}

}  // namespace Yamble

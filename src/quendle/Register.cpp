#include "quendle/Register.h"

namespace Quendle {

void RegisterComponents() {}

}  // namespace Quendle

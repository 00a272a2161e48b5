#pragma once
#include "app/Options.h"

namespace App {

// Runs the game (or the scene check) as the options say; returns the exit status.
int Run(Options options);

}  // namespace App

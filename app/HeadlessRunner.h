#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// Runs the game with no window: a fixed frame time of 1/60 s, input from a script, the state
// dump at the end. Returns the process exit code (2 for a refused script or setup).
int RunHeadless(const Options& options);

}  // namespace app

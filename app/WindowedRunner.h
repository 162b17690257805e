#pragma once

#include "app/Options.h"

namespace app {

// Plays the game in a window (or renders a screenshot offscreen with --screenshot).
// Returns the process exit code.
int RunWindowed(const Options& options);

}  // namespace app

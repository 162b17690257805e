#pragma once

#include <string>

namespace platform {

// The player's own data folder for this game (saves, the window size), made by SDL where
// the system keeps such folders, ending in a separator; empty when there is none.
std::string UserDataFolder();

}  // namespace platform

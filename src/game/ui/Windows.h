#pragma once

#include <cstdint>

namespace game {

// The window manager's window identifiers; a window's slot in the manager's list is its
// identifier less one, and None names no window.
enum class Windows : int32_t {
  None = 0,
  SplashWindow = 1,
  StartWindow = 2,
  GameWindow = 3,
  OutputWindow = 4
};

}  // namespace game

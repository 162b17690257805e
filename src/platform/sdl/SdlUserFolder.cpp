/*
 * Copies the path SDL allocates into a string and leaves SDL's buffer to the unique_ptr to free.
 */
#include "platform/sdl/SdlUserFolder.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::string UserDataFolder() {
  std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath("zephlets", "zephlets"),
                                                  &SDL_free);
  return pref ? std::string(pref.get()) : std::string();
}

}  // namespace platform

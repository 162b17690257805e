#pragma once

#include "game/core/GameHooks.h"

namespace game {

class SaveLoad;

// Plugs the save manager into the core's hooks: gameStarted, saveAll and the secure store's
// strings and integers (a missing key reads as the empty text or 0; a value that cannot be
// opened is logged by the store and reads the same). Every member of GameHooks::SaveLoad.
void InstallSaveLoadHooks(GameHooks::SaveLoad& hooks, SaveLoad& saves);

}  // namespace game

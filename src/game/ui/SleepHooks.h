#pragma once

#include "game/core/GameHooks.h"

namespace game {

class PlayerController;
class SleepMenu;

// The sleep group: the player's energy and faint (PlayerVitals), the sleep menu and its
// next-day screen.
void InstallSleepHooks(GameHooks::Sleep& hooks, PlayerController& player, SleepMenu& menu);

}  // namespace game

#pragma once

#include "game/core/GameHooks.h"

namespace game {

class MapManager;
class PlayerController;

// Plugs the world into the core's hooks: the player's object (movement, character, light,
// animator, position record, movement setting) and the game window's maps (SetMap, the
// current map's lighting, map lamps, the new-day resets). Every member of GameHooks::World.
void InstallWorldHooks(GameHooks::World& hooks, PlayerController& player, MapManager& maps);

}  // namespace game

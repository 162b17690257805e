#pragma once

#include "game/core/GameHooks.h"

namespace game {

class MapManager;
class PlayerController;
class SaveLoad;

// Plugs the world into the core's hooks: the player's object (movement, character, light,
// animator, position record, movement setting) and the game window's maps (SetMap, the
// current map's lighting, map lamps, the new-day resets). Every member of GameHooks::World.
// With a save manager, also the world's records (position, current map, loadables, the
// hero's sprites) and the maps' starter data.
void InstallWorldHooks(GameHooks::World& hooks, PlayerController& player, MapManager& maps,
                       SaveLoad* saves = nullptr);

}  // namespace game

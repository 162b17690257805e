#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Hook.h"

namespace engine {
class Tilemap;
}

namespace game {

class ZephletBase;

// A wild monster on offer: species and level (no species: nothing to fight).
struct WildPick {
  const ZephletBase* species = nullptr;
  int level = 0;
};

// One map of the world: its id, its object tiles that block the player, and the map flags
// movement reads. Map switching, loadables and encounter tables come with their own parts.
class MapArea : public engine::Component {
 public:
  int mapID = 0;
  bool isSafeMap = false;
  bool doesUseLighting = true;
  bool isInside = false;
  engine::Ref<engine::Tilemap> objectMap;
  // The night table of this map (unset: no night monsters).
  Hook<WildPick()> getRandomWildNightMon;
};

}  // namespace game

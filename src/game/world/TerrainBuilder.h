#pragma once

#include <string>

#include "engine/tiles/TiledMap.h"

namespace engine {
class GameObject;
}

namespace game {

// The map objects that change how the player moves: "Ledge" (xDir, yDir: the one way it is
// jumped, (0, -1) by default) and "Mud", each covering its object's cells. The tiles that
// show them are the map's own.
class TerrainBuilder {
 public:
  static bool IsTerrainType(const std::string& type);
  // Makes the object when it is terrain; false for any other type. Bad content throws
  // ContentError naming `where`.
  static bool Add(engine::GameObject& parent, const engine::TiledObject& o,
                  const std::string& where);
};

}  // namespace game

#pragma once

namespace engine {
class Templates;
}

namespace game {

// The map objects that change how the player moves: "Ledge" (xDir, yDir: the one way it is
// jumped, (0, -1) by default) and "Mud", each covering its object's cells (width, height).
// The tiles that show them are the map's own.
class TerrainBuilder {
 public:
  static void Register(engine::Templates& templates);
};

}  // namespace game

#pragma once

namespace engine {
class Templates;
}

namespace game {

// The world's own map object types, as templates configured from their Tiled properties:
// "MapSign" (text), "Spawn" (a named point), "Portal", "MapLoader" (map), "Door", "Lamp",
// "Bed", "Chair" and the terrain ("Ledge", "Mud"). An object covering cells (a map loader,
// terrain) states "width" and "height", which the map builder fills from the object's size.
// A factory reaching for its map finds it as the parent the builder makes it under.
void RegisterWorldObjectTypes(engine::Templates& templates);

}  // namespace game

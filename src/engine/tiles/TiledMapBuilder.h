#pragma once

#include <vector>

#include "engine/tiles/TiledMap.h"

namespace engine {

class GameObject;
class Tilemap;

// Makes one child object with a Tilemap per tile layer of a loaded map, in layer order
// (sortingOrder = position among the tile layers). Cells keep their world cell
// coordinates, so the children sit at the parent's origin. A layer hidden in the editor
// gets a disabled Tilemap (not drawn; a collider on it still works). Layer properties:
// "sortingLayer" (string), "sortingOrder" (int), "physicsLayer" (layer name, for the child
// object), "collider" (bool: adds a TilemapCollider), "trigger" (bool), "solidProperty".
class TiledMapBuilder {
 public:
  static std::vector<Tilemap*> Build(const TiledMap& map, GameObject& parent);
};

}  // namespace engine

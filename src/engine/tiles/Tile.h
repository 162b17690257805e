#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/tiles/TileData.h"

namespace engine {

class Tilemap;

// A tile asset, shared by every cell that shows it (hold it through std::shared_ptr).
// Changing its fields changes every cell after Tilemap::RefreshAllTiles.
class Tile {
 public:
  virtual ~Tile() = default;

  int id = -1;         // index inside its tile set
  std::string sprite;  // atlas frame name
  Color color = Color::White();
  TileColliderType colliderType = TileColliderType::Grid;
  TileAnimation animation;  // empty: the tile shows sprite all the time
  std::map<std::string, std::string, std::less<>> properties;

  // Empty when the tile has no such property.
  std::string_view GetProperty(std::string_view key) const;
  bool HasProperty(std::string_view key) const;
  // "true"/"1" (any case for true) count as set; anything else, or missing, does not.
  bool GetBoolProperty(std::string_view key) const;

  // Fills what this tile shows at a cell of a map.
  virtual void GetTileData(Vec2i cell, const Tilemap& map, TileData& out) const;
  // True when GetTileData looks at other cells, so edits nearby must refresh this cell.
  virtual bool UsesNeighbours() const { return false; }
};

}  // namespace engine

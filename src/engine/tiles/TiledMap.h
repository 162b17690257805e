#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/tiles/BoundsInt.h"
#include "engine/tiles/Tile.h"
#include "engine/tiles/TileData.h"
#include "engine/tiles/TileSet.h"

namespace engine {

class DataNode;

// A custom property as Tiled stores it; value is text (numbers in invariant form, bools
// "true"/"false", colours "#aarrggbb", files as written).
struct TiledProperty {
  std::string name;
  std::string type;  // string, int, float, bool, color, file, object
  std::string value;
};

struct TiledProperties {
  std::vector<TiledProperty> items;

  // The "properties" list of a map, layer, tile set, tile or object (none when absent).
  static TiledProperties FromData(const DataNode& owner);

  const TiledProperty* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::string GetString(std::string_view name, std::string fallback = {}) const;
  // The fallback also when the value does not parse.
  int GetInt(std::string_view name, int fallback = 0) const;
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool GetBool(std::string_view name, bool fallback = false) const;
};

struct TiledTileSet {
  int firstGid = 1;
  std::string name;
  std::string source;  // the .tsj path when external, else empty
  int tileWidth = 16, tileHeight = 16;
  int columns = 0;
  std::string image;  // atlas image, as written (relative)
  TileSet tiles;      // by local id, named like the tile set
  TiledProperties properties;
};

struct TiledCell {
  uint32_t gid = 0;  // flip bits removed; 0 is empty
  TileFlip flip = TileFlip::None;
};

// Positions and sizes are in world units: 1 per tile, y up, the map offset applied.
struct TiledObject {
  int id = 0;
  std::string name;
  std::string type;  // "type" in older files, "class" in newer ones
  Vec2 position;     // Tiled's anchor: top-left of a rectangle, bottom-left of a tile object
  Vec2 min;          // bottom-left corner of the bounds
  Vec2 size;
  bool point = false;
  bool ellipse = false;
  float rotation = 0;  // degrees, clockwise as in Tiled
  uint32_t gid = 0;    // tile objects; flips in flip
  TileFlip flip = TileFlip::None;
  bool visible = true;
  TiledProperties properties;

  Vec2 Center() const { return min + size * 0.5f; }
};

struct TiledLayer {
  enum class Kind { Tiles, Objects };
  Kind kind = Kind::Tiles;
  std::string name;  // groups give "group/layer"
  int id = 0;
  bool visible = true;
  float opacity = 1;
  TiledProperties properties;
  // Tile layers: the cells in world cell coordinates.
  BoundsInt bounds;
  std::vector<TiledCell> cells;  // row-major from the bottom row of bounds
  // Object layers.
  std::vector<TiledObject> objects;

  const TiledCell& CellAt(Vec2i cell) const;
};

struct TiledMap {
  std::string source;
  int width = 0, height = 0;  // in tiles
  int tileWidth = 16, tileHeight = 16;
  bool infinite = false;
  Vec2i offset;  // world cell of the map's bottom-left corner
  TiledProperties properties;
  std::vector<TiledTileSet> tileSets;  // by firstGid
  std::vector<TiledLayer> layers;      // file order, groups flattened

  // Null for gid 0; throws ContentError when no tile set holds the gid.
  std::shared_ptr<Tile> TileForGid(uint32_t gid) const;
  const TiledLayer* FindLayer(std::string_view name) const;
};

}  // namespace engine

/*
 * Parses fuzzed Tiled maps and tile sets, then touches the result so that damage which parsing let
 * through shows on use. A ContentError is an accepted refusal.
 */
#include "FuzzEntries.h"
#include "engine/data/DataNode.h"
#include "engine/tiles/TiledMapLoader.h"
#include "engine/tiles/TiledTileSetReader.h"

namespace fuzz {

void Map(const uint8_t* data, size_t size) {
  try {
    // External tile sets resolve against a folder that does not exist: they fail cleanly.
    engine::TiledMap map =
        engine::TiledMapLoader::Parse(Text(data, size), "fuzz.tmj", "/nonexistent/fuzz");
    for (const engine::TiledLayer& layer : map.layers) {
      const engine::BoundsInt& b = layer.bounds;
      // xMax and yMax lie one past the last cell, so a layer 10 wide from 0 is read at x 0 and 9.
      for (engine::Vec2i c : {b.position, engine::Vec2i{b.xMax() - 1, b.yMax() - 1}})
        map.TileForGid(layer.CellAt(c).gid);
    }
  } catch (const engine::ContentError&) {
  }
}

void TileSet(const uint8_t* data, size_t size) {
  try {
    engine::TiledTileSet set = engine::TiledTileSetReader::Parse(Text(data, size), "fuzz.tsj");
    for (const auto& tile : set.tiles.tiles()) (void)tile->sprite.size();
  } catch (const engine::ContentError&) {
  }
}

}  // namespace fuzz

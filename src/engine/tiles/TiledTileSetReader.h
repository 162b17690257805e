#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/tiles/TiledMap.h"

namespace engine {

class DataNode;

// Reads Tiled tile sets, embedded in a map or external (.tsj). tilesLeft is what all the tile
// sets of one map may still hold together; each set takes its share or is refused.
class TiledTileSetReader {
 public:
  // ref: one entry of a map's "tilesets"; baseDir resolves its "source".
  static TiledTileSet Read(const DataNode& ref, const std::string& baseDir, Vec2i mapTileSize,
                           int& tilesLeft);
  // A .tsj file's text on its own (first gid 1, 16 x 16 pixel tiles unless it says otherwise).
  static TiledTileSet Parse(std::string_view json, const std::string& source);
  // Tiled 1.8 writes "type", later versions "class".
  static std::string TypeOrClass(const DataNode& n);

 private:
  static void ReadBody(const DataNode& body, TiledTileSet& set, Vec2i mapTileSize, int& tilesLeft);
  static void ReadTiles(const DataNode& body, TiledTileSet& set, int& tilesLeft);
};

}  // namespace engine

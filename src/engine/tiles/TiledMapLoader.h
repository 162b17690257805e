#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/tiles/TiledMap.h"

namespace engine {

struct TiledLoadOptions {
  // World cell of the map's bottom-left corner; without it the map properties "offsetX" and
  // "offsetY" (ints) give it, else (0, 0).
  std::optional<Vec2i> offset;
};

// Reads Tiled JSON maps (.tmj) with embedded or external (.tsj) tile sets. Tiled's y runs
// down in pixels; the result has y up and 1 unit per tile: tile row r of a map H rows high
// is world cell row H - 1 - r (plus the offset). Bad content throws ContentError naming the
// file and the layer or object.
class TiledMapLoader {
 public:
  static TiledMap Load(const std::string& path, const TiledLoadOptions& options = {});
  // baseDir resolves external tile sets; source names the map in messages.
  static TiledMap Parse(std::string_view json, const std::string& source,
                        const std::string& baseDir, const TiledLoadOptions& options = {});
};

}  // namespace engine

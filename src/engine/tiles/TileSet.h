#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tiles/Tile.h"

namespace engine {

// A named list of tile assets; a tile's id is its index here.
class TileSet {
 public:
  std::string name;

  // Appends the tile, sets its id and returns it.
  std::shared_ptr<Tile> Add(std::shared_ptr<Tile> tile);
  // Null for an id out of range.
  std::shared_ptr<Tile> Get(int id) const;
  // The first tile showing this sprite; null when none does.
  std::shared_ptr<Tile> FindBySprite(std::string_view sprite) const;
  size_t size() const { return tiles_.size(); }
  const std::vector<std::shared_ptr<Tile>>& tiles() const { return tiles_; }

 private:
  std::vector<std::shared_ptr<Tile>> tiles_;
};

}  // namespace engine

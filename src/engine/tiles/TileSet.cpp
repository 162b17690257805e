/*
 * Keeps tiles in a list where position and id agree.
 */
#include "engine/tiles/TileSet.h"

namespace engine {

std::shared_ptr<Tile> TileSet::Add(std::shared_ptr<Tile> tile) {
  if (!tile) return nullptr;
  // The id is taken before the push, so it equals the new index. Adding the tile to another set
  // overwrites it.
  tile->id = static_cast<int>(tiles_.size());
  tiles_.push_back(tile);
  return tile;
}

std::shared_ptr<Tile> TileSet::Get(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= tiles_.size()) return nullptr;
  return tiles_[static_cast<size_t>(id)];
}

std::shared_ptr<Tile> TileSet::FindBySprite(std::string_view sprite) const {
  for (const auto& t : tiles_) {
    if (t->sprite == sprite) return t;
  }
  return nullptr;
}

}  // namespace engine

/*
 * Answers property lookups and fills the default look of a cell.
 */
#include "engine/tiles/Tile.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view Tile::GetProperty(std::string_view key) const {
  auto it = properties.find(key);
  return it == properties.end() ? std::string_view{} : std::string_view{it->second};
}

bool Tile::HasProperty(std::string_view key) const {
  return properties.find(key) != properties.end();
}

bool Tile::GetBoolProperty(std::string_view key) const {
  std::string_view v = GetProperty(key);
  if (v == "1") return true;
  // The length check must precede std::equal, which reads as many characters of "true" as v has.
  if (v.size() != 4) return false;
  return std::equal(v.begin(), v.end(), "true", [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

void Tile::GetTileData(Vec2i, const Tilemap&, TileData& out) const {
  out.sprite = sprite;
  out.color = color;
  out.colliderType = colliderType;
  // The pointer leads into this tile, so the tile must outlive the TileData.
  out.animation = animation.Empty() ? nullptr : &animation;
}

}  // namespace engine

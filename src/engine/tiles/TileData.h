#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/tiles/TileAnimation.h"

namespace engine {

// Per-cell flips, as bits. Diagonal swaps x and y before the other two flips are applied
// (with them it gives 90-degree rotations).
enum class TileFlip : uint8_t { None = 0, Horizontal = 1, Vertical = 2, Diagonal = 4 };
constexpr TileFlip operator|(TileFlip a, TileFlip b) {
  return static_cast<TileFlip>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr TileFlip operator&(TileFlip a, TileFlip b) {
  return static_cast<TileFlip>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr bool HasFlip(TileFlip flags, TileFlip bit) {
  return (flags & bit) != TileFlip::None;
}

// How a tile takes part in a TilemapCollider: None never blocks; Grid fills its cell.
enum class TileColliderType : uint8_t { None, Grid };

// What a tile shows in one cell, worked out when the cell is refreshed.
struct TileData {
  std::string sprite;  // atlas frame name; empty draws nothing
  Color color = Color::White();
  TileColliderType colliderType = TileColliderType::Grid;
  const TileAnimation* animation = nullptr;  // set when the cell cycles through frames

  // The sprite shown at time t of the shared animation clock.
  const std::string& SpriteAt(double t) const {
    return animation ? animation->FrameAt(t).sprite : sprite;
  }
};

}  // namespace engine

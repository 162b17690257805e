#pragma once

#include <cstdint>

namespace engine {

// Bounds on what a Tiled file may ask the loader to build, so that a small or corrupt file
// can never make it allocate gigabytes, overflow an integer or the stack.
struct TiledLimits {
  static constexpr int kMaxCells = 4096;  // cells a map, a layer or a chunk span on one axis
  // Cells decoded and laid out over all layers of one map: a full 4096 x 4096 layer once.
  static constexpr long long kMaxTotalCells = 2LL * kMaxCells * kMaxCells;
  static constexpr int kMaxTiles = 1 << 16;        // over all tile sets of one map together
  static constexpr int kMaxGroupDepth = 64;        // group layers inside group layers
  static constexpr int kMaxCoordinate = 1 << 24;   // cell coordinates, offsets, chunk corners
  static constexpr int kMaxTileSize = 4096;        // pixels of a tile
  static constexpr float kMaxPixels = 1e9f;        // object positions and sizes
  static constexpr uint32_t kMaxGid = 0x0FFFFFFF;  // gids below the four flag bits
};

}  // namespace engine

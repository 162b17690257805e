#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/tiles/BoundsInt.h"
#include "engine/tiles/Tile.h"
#include "engine/tiles/TileData.h"

namespace engine {

// One layer of tiles on a grid of 1 x 1 cells. Cell (0, 0) has its lower-left corner at the
// object's world position; cell (x, y) covers [x, x + 1) x [y, y + 1) from there.
class Tilemap : public Component {
 public:
  using TilePtr = std::shared_ptr<Tile>;

  // Read by the renderer.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  Color color = Color::White();

  // Null when the cell is empty.
  Tile* GetTile(Vec2i cell) const;
  template <typename T>
  T* GetTile(Vec2i cell) const {
    return dynamic_cast<T*>(GetTile(cell));
  }
  // The shared handle, to put the same tile elsewhere.
  TilePtr GetTileAsset(Vec2i cell) const;
  bool HasTile(Vec2i cell) const { return GetTile(cell) != nullptr; }
  // Null clears the cell. Refreshes the cell and the neighbours that depend on it.
  void SetTile(Vec2i cell, TilePtr tile);
  void SetTile(Vec2i cell, TilePtr tile, TileFlip flip);
  // Row by row from the bottom row, left to right; tiles.size() must equal the block's area.
  void SetTilesBlock(BoundsInt block, std::span<const TilePtr> tiles);
  // Same order as SetTilesBlock; out is cleared first.
  void GetTilesBlock(BoundsInt block, std::vector<TilePtr>& out) const;
  void ClearAllTiles();

  // Works the displayed data of a cell out again, and of its neighbours that depend on it.
  void RefreshTile(Vec2i cell);
  void RefreshAllTiles();

  // What the cell shows (sprite empty when the cell is empty or the tile shows nothing).
  const TileData& GetTileData(Vec2i cell) const;
  const std::string& GetSprite(Vec2i cell) const { return GetTileData(cell).sprite; }
  TileFlip GetFlip(Vec2i cell) const;
  void SetFlip(Vec2i cell, TileFlip flip);
  // A tint multiplied with the tile's own colour and the map's colour.
  Color GetColor(Vec2i cell) const;
  void SetColor(Vec2i cell, Color tint);

  // The smallest block holding every non-empty cell; empty at (0, 0) when there is none.
  BoundsInt cellBounds() const;
  int tileCount() const { return tileCount_; }

  // Floors: the cell that contains the world point.
  Vec2i WorldToCell(Vec2 world) const;
  // floor() as a cell index, kept inside the int range (not-a-number gives 0).
  static int FloorToCell(float v);
  // The lower-left corner of the cell.
  Vec2 CellToWorld(Vec2i cell) const;
  Vec2 GetCellCenterWorld(Vec2i cell) const;

  // Changes on every edit or refresh, so a renderer can keep what it built until then.
  uint64_t version() const { return version_; }

  // Shown maps are known to the render world.
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A few bytes a cell: what it holds and shows are numbers into the map's own tables of the
  // distinct tiles and the distinct shown data (a map repeats a few dozen of each).
  struct Cell {
    uint32_t data = 0;        // into datas_; 0 is the empty cell's
    uint32_t tile : 17 = 0;   // into tiles_; 0 is none (every tile of the limits fits)
    uint32_t flip : 3 = 0;    // TileFlip's bits
    uint32_t tinted : 1 = 0;  // its tint is in tints_
  };
  static constexpr uint32_t kMostTiles = (1u << 17) - 1;

  const Cell* Find(Vec2i cell) const;
  Cell* Find(Vec2i cell);
  Cell& Ensure(Vec2i cell);
  void Grow(BoundsInt wanted);
  void Resolve(Vec2i cell, Cell& c);
  void RefreshNeighbours(Vec2i cell);
  void Put(Vec2i cell, TilePtr tile);
  void Touch() { ++version_; }
  uint32_t TileNumber(TilePtr tile);
  uint32_t DataNumber(const TileData& data);
  static uint64_t Key(Vec2i cell);

  std::vector<TilePtr> tiles_{nullptr};
  std::unordered_map<const Tile*, uint32_t> tileNumbers_;
  std::deque<TileData> datas_;  // a deque: GetTileData's references stay good as it grows
  std::unordered_multimap<size_t, uint32_t> dataNumbers_;  // by the data's hash
  TileData resolved_;                                      // reused by every Resolve
  std::unordered_map<uint64_t, Color> tints_;              // the cells tinted other than white
  BoundsInt storage_;  // the cells held in cells_, row-major from the bottom row
  std::vector<Cell> cells_;
  int tileCount_ = 0;
  mutable BoundsInt used_;
  mutable bool usedDirty_ = false;
  uint64_t version_ = 0;
};

}  // namespace engine

/*
 * Keeps a layer of tiles in one dense rectangle of cells that grows as tiles are painted, each
 * cell holding small numbers into tables of distinct tiles and distinct shown data. Edits go
 * through Put, which stores the tile and has Resolve ask it what it shows; the callers then
 * resolve nearby tiles that depend on their surroundings and raise the version. Queries read the
 * stored result without asking the tile again, and treat cells outside the rectangle as empty.
 */
#include "engine/tiles/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Also copied into entry 0 of datas_, and static so that GetTileData can return a reference to it.
const TileData kEmptyData{"", Color::White(), TileColliderType::None};

// An empty side is ignored; otherwise a default block would pull the result towards (0, 0).
BoundsInt Union(BoundsInt a, BoundsInt b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  int x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
  int x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Animations are compared by address, not by content. Hash must cover no field that this leaves
// out, or equal data would get two numbers.
bool Same(const TileData& a, const TileData& b) {
  return a.sprite == b.sprite && a.color == b.color && a.colliderType == b.colliderType &&
         a.animation == b.animation;
}

size_t Hash(const TileData& d) {
  size_t h = std::hash<std::string>{}(d.sprite);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<float>{}(d.color.r));
  mix(std::hash<float>{}(d.color.g));
  mix(std::hash<float>{}(d.color.b));
  mix(std::hash<float>{}(d.color.a));
  mix(static_cast<size_t>(d.colliderType));
  mix(std::hash<const void*>{}(d.animation));
  return h;
}

}  // namespace

// Row-major index: with storage from (-2, -1) and 5 wide, cell (1, 0) is at 1 * 5 + 3 = 8. The
// pointer holds until Grow or ClearAllTiles replaces the cells.
const Tilemap::Cell* Tilemap::Find(Vec2i cell) const {
  if (!storage_.Contains(cell)) return nullptr;
  size_t index = static_cast<size_t>(cell.y - storage_.yMin()) * storage_.size.x +
                 static_cast<size_t>(cell.x - storage_.xMin());
  return &cells_[index];
}

Tilemap::Cell* Tilemap::Find(Vec2i cell) {
  return const_cast<Cell*>(static_cast<const Tilemap*>(this)->Find(cell));
}

void Tilemap::Grow(BoundsInt wanted) {
  BoundsInt next = Union(storage_, wanted);
  if (next == storage_) return;
  // Grow by at least half again on each side that grows, so painting outward stays cheap.
  int growX = std::max(4, storage_.size.x / 2), growY = std::max(4, storage_.size.y / 2);
  // The first block is allocated exactly; later ones get slack only on the sides that grow.
  // Storage 20 wide over x 0 to 19, asked for x = 20, becomes 31 wide: 21 plus 10 spare.
  if (!storage_.Empty()) {
    int x0 = next.xMin() < storage_.xMin() ? next.xMin() - growX : next.xMin();
    int y0 = next.yMin() < storage_.yMin() ? next.yMin() - growY : next.yMin();
    int x1 = next.xMax() > storage_.xMax() ? next.xMax() + growX : next.xMax();
    int y1 = next.yMax() > storage_.yMax() ? next.yMax() + growY : next.yMax();
    next = {{x0, y0}, {x1 - x0, y1 - y0}};
  }
  std::vector<Cell> cells(static_cast<size_t>(next.Area()));
  for (int y = storage_.yMin(); y < storage_.yMax(); ++y) {
    for (int x = storage_.xMin(); x < storage_.xMax(); ++x) {
      size_t to = static_cast<size_t>(y - next.yMin()) * next.size.x + (x - next.xMin());
      cells[to] = *Find({x, y});
    }
  }
  // Swapped in only after the copy, because Find reads the old cells through the old storage_.
  cells_ = std::move(cells);
  storage_ = next;
}

Tilemap::Cell& Tilemap::Ensure(Vec2i cell) {
  if (!storage_.Contains(cell)) Grow({cell, {1, 1}});
  return *Find(cell);
}

Tile* Tilemap::GetTile(Vec2i cell) const {
  const Cell* c = Find(cell);
  return c ? tiles_[c->tile].get() : nullptr;
}

Tilemap::TilePtr Tilemap::GetTileAsset(Vec2i cell) const {
  const Cell* c = Find(cell);
  return c ? tiles_[c->tile] : nullptr;
}

// The casts to 32 bits come first so that a negative x does not sign-extend over y: cell (-1, 2)
// gives 0x00000002FFFFFFFF.
uint64_t Tilemap::Key(Vec2i cell) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(cell.y)) << 32) |
         static_cast<uint32_t>(cell.x);
}

// Tiles are told apart by address. The table's shared pointer keeps each one alive until
// ClearAllTiles, so an address in tileNumbers_ cannot be reused by another tile.
uint32_t Tilemap::TileNumber(TilePtr tile) {
  if (!tile) return 0;
  auto it = tileNumbers_.find(tile.get());
  if (it != tileNumbers_.end()) return it->second;
  if (tiles_.size() > kMostTiles)
    throw std::length_error("Tilemap: more different tiles in one map than a cell can name");
  const auto number = static_cast<uint32_t>(tiles_.size());
  tileNumbers_.emplace(tile.get(), number);
  tiles_.push_back(std::move(tile));
  return number;
}

uint32_t Tilemap::DataNumber(const TileData& data) {
  if (datas_.empty()) datas_.push_back(kEmptyData);
  const size_t hash = Hash(data);
  // Different data can share a hash, so each candidate is compared in full.
  auto [from, to] = dataNumbers_.equal_range(hash);
  for (auto it = from; it != to; ++it)
    if (Same(datas_[it->second], data)) return it->second;
  const auto number = static_cast<uint32_t>(datas_.size());
  datas_.push_back(data);
  dataNumbers_.emplace(hash, number);
  return number;
}

void Tilemap::Put(Vec2i cell, TilePtr tile) {
  // Clearing a cell outside the storage does nothing, and does not grow it.
  Cell* c = tile ? &Ensure(cell) : Find(cell);
  if (!c) return;
  bool had = c->tile != 0, has = tile != nullptr;
  tileCount_ += static_cast<int>(has) - static_cast<int>(had);
  if (had != has) usedDirty_ = true;
  c->tile = TileNumber(std::move(tile));
  // A new tile starts unflipped and untinted.
  c->flip = 0;
  if (c->tinted) tints_.erase(Key(cell));
  c->tinted = 0;
  Resolve(cell, *c);
}

void Tilemap::SetTile(Vec2i cell, TilePtr tile) {
  Put(cell, std::move(tile));
  RefreshNeighbours(cell);
  Touch();
}

void Tilemap::SetTile(Vec2i cell, TilePtr tile, TileFlip flip) {
  bool has = tile != nullptr;
  SetTile(cell, std::move(tile));
  // Set after SetTile, which resets the flip; has was taken earlier because the move empties tile.
  if (has) Find(cell)->flip = static_cast<uint8_t>(flip);
}

void Tilemap::SetTilesBlock(BoundsInt block, std::span<const TilePtr> tiles) {
  if (block.Empty()) return;
  if (tiles.size() != static_cast<size_t>(block.Area()))
    throw std::invalid_argument("SetTilesBlock: tile count does not match the block");
  // Growing once up front spares the Put calls below any reallocation.
  Grow(block);
  size_t i = 0;
  for (int y = block.yMin(); y < block.yMax(); ++y)
    for (int x = block.xMin(); x < block.xMax(); ++x) Put({x, y}, tiles[i++]);
  // Neighbour rules see the whole block only once every cell is in.
  for (int y = block.yMin() - 1; y <= block.yMax(); ++y)
    for (int x = block.xMin() - 1; x <= block.xMax(); ++x) {
      // The loops reach one cell past the block on each side, as tiles just outside may depend on
      // those inside.
      Cell* c = Find({x, y});
      if (c && c->tile && tiles_[c->tile]->UsesNeighbours()) Resolve({x, y}, *c);
    }
  Touch();
}

void Tilemap::GetTilesBlock(BoundsInt block, std::vector<TilePtr>& out) const {
  out.clear();
  if (block.Empty()) return;
  out.reserve(static_cast<size_t>(block.Area()));
  for (int y = block.yMin(); y < block.yMax(); ++y)
    for (int x = block.xMin(); x < block.xMax(); ++x) out.push_back(GetTileAsset({x, y}));
}

void Tilemap::ClearAllTiles() {
  cells_.clear();
  // Entry 0 must stay null, since empty cells index it; DataNumber puts entry 0 of datas_ back
  // when next needed.
  tiles_.assign(1, nullptr);
  tileNumbers_.clear();
  datas_.clear();
  dataNumbers_.clear();
  tints_.clear();
  storage_ = {};
  tileCount_ = 0;
  used_ = {};
  usedDirty_ = false;
  Touch();
}

void Tilemap::Resolve(Vec2i cell, Cell& c) {
  if (!c.tile) {
    c.data = 0;
    return;
  }
  tiles_[c.tile]->GetTileData(cell, *this, resolved_);
  c.data = DataNumber(resolved_);
}

// Goes one step only: a neighbour resolved here does not refresh its own neighbours.
void Tilemap::RefreshNeighbours(Vec2i cell) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      Vec2i n{cell.x + dx, cell.y + dy};
      Cell* c = Find(n);
      if (c && c->tile && tiles_[c->tile]->UsesNeighbours()) Resolve(n, *c);
    }
}

void Tilemap::RefreshTile(Vec2i cell) {
  if (Cell* c = Find(cell)) Resolve(cell, *c);
  RefreshNeighbours(cell);
  Touch();
}

// Needed after a Tile object is changed in place, since cells keep the data resolved earlier.
// Flips and tints stay.
void Tilemap::RefreshAllTiles() {
  for (int y = storage_.yMin(); y < storage_.yMax(); ++y)
    for (int x = storage_.xMin(); x < storage_.xMax(); ++x) {
      Cell* c = Find({x, y});
      if (c->tile) Resolve({x, y}, *c);
    }
  Touch();
}

const TileData& Tilemap::GetTileData(Vec2i cell) const {
  const Cell* c = Find(cell);
  // The tile test matters: datas_ is still empty until a first tile is resolved, though cells
  // already say 0.
  return c && c->tile ? datas_[c->data] : kEmptyData;
}

TileFlip Tilemap::GetFlip(Vec2i cell) const {
  const Cell* c = Find(cell);
  return c ? static_cast<TileFlip>(c->flip) : TileFlip::None;
}

void Tilemap::SetFlip(Vec2i cell, TileFlip flip) {
  Cell* c = Find(cell);
  if (!c || !c->tile) return;
  c->flip = static_cast<uint8_t>(flip);
  Touch();
}

Color Tilemap::GetColor(Vec2i cell) const {
  const Cell* c = Find(cell);
  if (!c || !c->tile) return Color::White();
  const Color tint = c->tinted ? tints_.at(Key(cell)) : Color::White();
  return Multiply(Multiply(datas_[c->data].color, tint), color);
}

void Tilemap::SetColor(Vec2i cell, Color tint) {
  Cell* c = Find(cell);
  if (!c || !c->tile) return;
  // The bit and the entry in tints_ must change together, because GetColor uses at(), which throws
  // when the entry is missing.
  c->tinted = tint == Color::White() ? 0 : 1;
  if (c->tinted) {
    tints_[Key(cell)] = tint;
  } else {
    tints_.erase(Key(cell));
  }
  Touch();
}

// Scans the whole storage, but only after Put has filled an empty cell or emptied a full one;
// otherwise the cached block is returned.
BoundsInt Tilemap::cellBounds() const {
  if (!usedDirty_) return used_;
  BoundsInt used{};
  for (int y = storage_.yMin(); y < storage_.yMax(); ++y)
    for (int x = storage_.xMin(); x < storage_.xMax(); ++x)
      if (Find({x, y})->tile) used = Union(used, {{x, y}, {1, 1}});
  used_ = used;
  usedDirty_ = false;
  return used_;
}

// Only the object's position is taken off; rotation and scale play no part.
Vec2i Tilemap::WorldToCell(Vec2 world) const {
  Vec2 local = world - gameObject().Position();
  return {FloorToCell(local.x), FloorToCell(local.y)};
}

int Tilemap::FloorToCell(float v) {
  constexpr float kLimit = 1e9f;
  if (!(v == v)) return 0;
  // Clamped first, because casting a float outside the int range is undefined. floor rather than a
  // plain cast puts -0.25 in cell -1, not 0.
  return static_cast<int>(std::floor(std::clamp(v, -kLimit, kLimit)));
}

Vec2 Tilemap::CellToWorld(Vec2i cell) const {
  return gameObject().Position() + Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

Vec2 Tilemap::GetCellCenterWorld(Vec2i cell) const {
  return CellToWorld(cell) + Vec2{0.5f, 0.5f};
}

void Tilemap::OnEnable() {
  engine().render().Register(*this);
}

void Tilemap::OnDisable() {
  engine().render().Unregister(*this);
}

}  // namespace engine

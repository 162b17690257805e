/*
 * Tests shapes against the solid cells of a tilemap, treating each as a unit square. Both overlaps
 * and casts turn the shape's bounds into a clipped range of cells, ask IsSolid about each, and
 * leave the exact geometry to shape_math. A cast first finds where it reaches the used area, then
 * walks through it in short pieces, stopping once a contact is found.
 */
#include "engine/physics/TilemapCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/ShapeMath.h"
#include "engine/scene/GameObject.h"
#include "engine/tiles/Tilemap.h"

namespace engine {

namespace {

constexpr Vec2 kCellHalf{0.5f, 0.5f};
// Long casts are walked in pieces so each piece scans only the cells near it.
constexpr float kSegment = 4.f;

// The cells whose squares may touch [lo, hi], clipped to the used cells.
BoundsInt CellRange(Vec2 lo, Vec2 hi, BoundsInt used) {
  if (!(lo.x <= hi.x && lo.y <= hi.y)) return {};  // also not-a-number
  int x0 = std::max(Tilemap::FloorToCell(lo.x), used.xMin());
  int y0 = std::max(Tilemap::FloorToCell(lo.y), used.yMin());
  // The upper ends are exclusive, hence the + 1: bounds from 1.2 to 2.7 give 1 to 3, so cells 1
  // and 2 are scanned. Bounds wholly outside the used cells give a size of zero or less, and the
  // scanning loops do nothing.
  int x1 = std::min(Tilemap::FloorToCell(hi.x) + 1, used.xMax());
  int y1 = std::min(Tilemap::FloorToCell(hi.y) + 1, used.yMax());
  return {{x0, y0}, {x1 - x0, y1 - y0}};
}

Vec2 CellCenter(Vec2 origin, int x, int y) {
  return origin + Vec2{static_cast<float>(x), static_cast<float>(y)} + kCellHalf;
}

}  // namespace

Tilemap* TilemapCollider::tilemap() const {
  // The lookup is repeated for as long as tilemap_ is empty, so the result can be null and callers
  // must test it.
  if (!tilemap_) tilemap_ = gameObject().GetComponent<Tilemap>();
  return tilemap_.Get();
}

bool TilemapCollider::IsSolid(Vec2i cell) const {
  Tilemap* map = tilemap();
  if (!map) return false;
  if (map->GetTileData(cell).colliderType == TileColliderType::None) return false;
  // With no solidProperty set, a collider type other than None is enough. Otherwise the tile's own
  // property decides, which relies on such a cell having a tile, as the pointer is not tested.
  return solidProperty.empty() || map->GetTile(cell)->GetBoolProperty(solidProperty);
}

bool TilemapCollider::Overlaps(const Shape& s, Vec2 objectPosition) const {
  Tilemap* map = tilemap();
  if (!map) return false;
  // origin is the world position of the corner of cell (0, 0). Subtracting it gives cell
  // coordinates for the range, while the exact test below stays in world space.
  Vec2 origin = objectPosition + offset, ext = s.Extents();
  BoundsInt r = CellRange(s.center - ext - origin, s.center + ext - origin, map->cellBounds());
  for (int y = r.yMin(); y < r.yMax(); ++y)
    for (int x = r.xMin(); x < r.xMax(); ++x) {
      if (IsSolid({x, y}) && shape_math::OverlapBox(s, CellCenter(origin, x, y), kCellHalf))
        return true;
    }
  return false;
}

bool TilemapCollider::CastSegment(const Tilemap& map, const Shape& s, Vec2 dir, float from,
                                  float to, Vec2 origin, bool skipStart, CastContact& best,
                                  Vec2i& bestCell) const {
  // from and to choose which cells are scanned, not where the cast starts. CastBox still measures
  // from s.center, so distances from different pieces can be compared directly.
  Vec2 a = s.center + dir * from - origin, b = s.center + dir * to - origin, ext = s.Extents();
  Vec2 lo{std::min(a.x, b.x) - ext.x, std::min(a.y, b.y) - ext.y};
  Vec2 hi{std::max(a.x, b.x) + ext.x, std::max(a.y, b.y) + ext.y};
  BoundsInt r = CellRange(lo, hi, map.cellBounds());
  bool found = false;
  CastContact c;
  for (int y = r.yMin(); y < r.yMax(); ++y)
    for (int x = r.xMin(); x < r.xMax(); ++x) {
      if (!IsSolid({x, y})) continue;
      Vec2 center = CellCenter(origin, x, y);
      // Overlap is tested at the start of the whole cast, not of this piece, so a cell the shape
      // begins in is ignored in every piece.
      if (skipStart && shape_math::OverlapBox(s, center, kCellHalf)) continue;
      if (!shape_math::CastBox(s, dir, to, center, kCellHalf, c)) continue;
      // Ties go to the lower row, then the left cell, so the answer never depends on scan.
      if (!found || c.distance < best.distance) {
        best = c;
        bestCell = {x, y};
        found = true;
      }
    }
  return found;
}

bool TilemapCollider::Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition,
                           CastContact& out, Vec2i& cell, bool skipStartOverlaps) const {
  Tilemap* map = tilemap();
  if (!map) return false;
  Vec2 origin = objectPosition + offset;
  // Nothing lies past the used cells: reach them, cross them, stop.
  BoundsInt used = map->cellBounds();
  if (used.Empty()) return false;
  // Growing the used area by the shape's extents lets a point cast tell when the shape's bounds
  // first reach it.
  Vec2 half = Vec2{used.size.x * 0.5f, used.size.y * 0.5f} + s.Extents();
  Vec2 center = origin + Vec2{used.xMin() + used.size.x * 0.5f, used.yMin() + used.size.y * 0.5f};
  CastContact entry;
  if (!shape_math::CastBox(Shape::Point(s.center), dir, maxDistance, center, half, entry))
    return false;
  // No path through the grown area is longer than its diagonal, so even an endless cast gets a
  // finite limit. For a point crossing 6 by 8 used cells, half is (3, 4) with length 5, and the
  // limit is the entry distance plus 11.
  maxDistance = std::min(maxDistance, entry.distance + 2 * half.Length() + 1);
  bool found = false;
  // Starts up to one unit before the entry as slack. With an entry at 10 and a limit of 21, the
  // pieces are 9 to 13, 13 to 17 and 17 to 21.
  for (float from = std::max(0.f, entry.distance - 1.f);; from += kSegment) {
    float to = std::min(from + kSegment, maxDistance);
    CastContact c;
    Vec2i at;
    if (CastSegment(*map, s, dir, from, to, origin, skipStartOverlaps, c, at) &&
        (!found || c.distance < out.distance)) {
      out = c;
      cell = at;
      found = true;
    }
    // A contact inside this piece cannot be beaten by cells further along.
    if ((found && out.distance <= to) || to >= maxDistance) break;
  }
  return found;
}

}  // namespace engine

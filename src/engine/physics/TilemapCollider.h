#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine {

class Tilemap;

// The solid cells of a tile layer, tested cell by cell against each query (no shape per
// tile). A cell is solid when its tile's collider type is not None and, if solidProperty is
// set, the tile's custom property of that name is true. Uses the Tilemap on its own object
// unless another one is given; the map's object scale and rotation are not applied.
class TilemapCollider final : public Collider {
 public:
  std::string solidProperty;

  void SetTilemap(Tilemap* map) { tilemap_ = map; }
  Tilemap* tilemap() const;
  bool IsSolid(Vec2i cell) const;

  bool Overlaps(const Shape& s, Vec2 objectPosition) const override;
  bool Cast(const Shape& s, Vec2 dir, float maxDistance, Vec2 objectPosition, CastContact& out,
            Vec2i& cell, bool skipStartOverlaps) const override;
  bool WorldShape(Vec2, Shape&) const override { return false; }
  bool HasBounds() const override { return false; }

 private:
  bool CastSegment(const Tilemap& map, const Shape& s, Vec2 dir, float from, float to, Vec2 origin,
                   bool skipStart, CastContact& best, Vec2i& bestCell) const;

  mutable Ref<Tilemap> tilemap_;
};

}  // namespace engine

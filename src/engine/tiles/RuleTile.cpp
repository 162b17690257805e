/*
 * Picks a tile's sprite by testing its rules against the tiles around a cell. GetTileData asks
 * MatchingRule, which runs ConditionHolds for each neighbour condition that matters.
 */
#include "engine/tiles/RuleTile.h"

#include "engine/tiles/Tilemap.h"

namespace engine {

// Tiles compare by address, so two tiles with equal fields still differ. A condition value unknown
// here holds.
bool RuleTile::ConditionHolds(int condition, const Tile* neighbour) const {
  switch (condition) {
    case kThis:
      return neighbour == this;
    case kNotThis:
      return neighbour != this;
    default:
      return true;
  }
}

const RuleTile::Rule* RuleTile::MatchingRule(Vec2i cell, const Tilemap& map) const {
  for (const Rule& rule : rules) {
    bool all = true;
    for (size_t i = 0; i < kNeighbourOffsets.size() && all; ++i) {
      if (rule.neighbours[i] == kDontCare) continue;
      Vec2i n{cell.x + kNeighbourOffsets[i].x, cell.y + kNeighbourOffsets[i].y};
      all = ConditionHolds(rule.neighbours[i], map.GetTile(n));
    }
    if (all) return &rule;
  }
  return nullptr;
}

void RuleTile::GetTileData(Vec2i cell, const Tilemap& map, TileData& out) const {
  // The base call comes first: colour and collider type stay the tile's own under a rule.
  Tile::GetTileData(cell, map, out);
  if (const Rule* rule = MatchingRule(cell, map)) {
    out.sprite = rule->sprite;
    out.animation = nullptr;  // a rule's sprite stands still
  }
}

}  // namespace engine

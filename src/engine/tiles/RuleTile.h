#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tiles/Tile.h"

namespace engine {

// A tile whose sprite depends on its 8 neighbours. Rules are tried in order and the first
// whose every neighbour condition holds gives the sprite; with none, the tile's own sprite.
class RuleTile : public Tile {
 public:
  // Neighbour conditions. Subclasses may add their own values above these.
  static constexpr int kDontCare = 0;
  static constexpr int kThis = 1;     // the neighbour holds this same tile
  static constexpr int kNotThis = 2;  // anything else, empty included

  // Neighbour order: top row left to right, then left, right, then bottom row left to right.
  static constexpr std::array<Vec2i, 8> kNeighbourOffsets{
      {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

  struct Rule {
    std::array<int, 8> neighbours{};
    std::string sprite;
  };
  std::vector<Rule> rules;

  void GetTileData(Vec2i cell, const Tilemap& map, TileData& out) const override;
  bool UsesNeighbours() const override { return true; }
  // The rule that applies at a cell; null when none does.
  const Rule* MatchingRule(Vec2i cell, const Tilemap& map) const;

 protected:
  virtual bool ConditionHolds(int condition, const Tile* neighbour) const;
};

}  // namespace engine

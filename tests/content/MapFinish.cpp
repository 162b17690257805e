/*
 * Collects the gaps that keep a tile map from counting as finished, as lines of text that each
 * begin with the map's source. UnfinishedParts runs the ground check and then the crown check,
 * both appending to one list, and last asks whether the map gives the player something to do. The
 * checks only read the map, so their order decides nothing but the order of the lines.
 */
#include "MapFinish.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "engine/tiles/Tile.h"
#include "engine/tiles/TiledMap.h"

namespace contenttest {

namespace {

constexpr int kShownCells = 3;  // a few empty cells by name, then their count

// Objects that move the player or light the place but give nothing to do there.
constexpr std::array<std::string_view, 8> kIdleTypes{"MapLoader", "Spawn",  "Ledge", "Mud",
                                                     "Lamp",      "Portal", "Door",  "MapSign"};

struct CrownPiece {
  const char* sprite;
  int dx, dy;  // from the trunk, y up
};
constexpr std::array<CrownPiece, 6> kCrown{{{"tree_top_bl", -1, 1},
                                            {"tree_top_b", 0, 1},
                                            {"tree_top_br", 1, 1},
                                            {"tree_top_tl", -1, 2},
                                            {"tree_top_t", 0, 2},
                                            {"tree_top_tr", 1, 2}}};

std::string Cell(engine::Vec2i c) {
  return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// The upper bounds are exclusive: with offset 0 and width 3, x 2 is inside and x 3 is not.
bool Inside(const engine::TiledMap& map, engine::Vec2i c) {
  return c.x >= map.offset.x && c.x < map.offset.x + map.width && c.y >= map.offset.y &&
         c.y < map.offset.y + map.height;
}

// An empty result covers a null layer, an empty cell and a gid without a tile, so a caller
// comparing with a sprite name sees a plain mismatch in all three cases.
std::string SpriteAt(const engine::TiledMap& map, const engine::TiledLayer* layer,
                     engine::Vec2i c) {
  if (!layer) return {};
  const uint32_t gid = layer->CellAt(c).gid;
  const std::shared_ptr<engine::Tile> tile = gid ? map.TileForGid(gid) : nullptr;
  return tile ? tile->sprite : std::string();
}

void CheckGround(const engine::TiledMap& map, std::vector<std::string>& out) {
  const engine::TiledLayer* ground = map.FindLayer("ground");
  if (!ground) {
    out.push_back(map.source + ": no ground layer");
    return;
  }
  int empty = 0;
  for (int y = map.offset.y; y < map.offset.y + map.height; ++y) {
    for (int x = map.offset.x; x < map.offset.x + map.width; ++x) {
      if (ground->CellAt({x, y}).gid != 0) continue;
      // Counting goes on past the limit, since the total below includes the cells already named:
      // five empty cells give three named lines and then "5 ground cells have no art".
      if (++empty <= kShownCells)
        out.push_back(map.source + ": ground cell " + Cell({x, y}) + " has no art");
    }
  }
  if (empty > kShownCells)
    out.push_back(map.source + ": " + std::to_string(empty) + " ground cells have no art");
}

void CheckCrowns(const engine::TiledMap& map, std::vector<std::string>& out) {
  const engine::TiledLayer* above = map.FindLayer("above");
  for (const engine::TiledLayer& layer : map.layers) {
    if (layer.kind != engine::TiledLayer::Kind::Tiles) continue;
    for (int y = layer.bounds.yMin(); y < layer.bounds.yMax(); ++y) {
      for (int x = layer.bounds.xMin(); x < layer.bounds.xMax(); ++x) {
        if (SpriteAt(map, &layer, {x, y}) != "tree_trunk") continue;
        for (const CrownPiece& piece : kCrown) {
          const engine::Vec2i at{x + piece.dx, y + piece.dy};
          // A piece that would fall outside the map is not asked for, so a trunk on the top row
          // needs no crown at all. Without an "above" layer, each piece inside the map is
          // reported.
          if (Inside(map, at) && SpriteAt(map, above, at) != piece.sprite)
            out.push_back(map.source + ": the tree at " + Cell({x, y}) + " lacks its crown's " +
                          piece.sprite + " at " + Cell(at));
        }
      }
    }
  }
}

bool HasFishingWater(const engine::TiledMap& map) {
  const engine::TiledLayer* water = map.FindLayer("water");
  // A water layer with no filled cell counts as no water.
  return water && std::any_of(water->cells.begin(), water->cells.end(),
                              [](const engine::TiledCell& c) { return c.gid != 0; });
}

bool HasObjectToUse(const engine::TiledMap& map) {
  for (const engine::TiledLayer& layer : map.layers) {
    for (const engine::TiledObject& o : layer.objects) {
      // One object of a type outside the idle list is enough, so a new type counts as something to
      // do until it is added to kIdleTypes.
      if (std::find(kIdleTypes.begin(), kIdleTypes.end(), o.type) == kIdleTypes.end()) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> UnfinishedParts(const engine::TiledMap& map, bool hasEncounterZone) {
  std::vector<std::string> out;
  CheckGround(map, out);
  CheckCrowns(map, out);
  if (!hasEncounterZone && !HasFishingWater(map) && !HasObjectToUse(map))
    out.push_back(map.source +
                  ": nothing to do (no object to use, townsperson, forage, encounter zone or "
                  "fishing water)");
  return out;
}

}  // namespace contenttest

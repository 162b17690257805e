#include <cstdint>
#include <vector>

#include "game/farm/FarmManager.h"
#include "game/farm/FarmRecords.h"

namespace game {

namespace {

// The field a new game starts with: the farm's north half, clear of the path to the fields,
// the mud patch and the map's border.
constexpr int kFieldLeft = 2;
constexpr int kFieldRight = 61;
constexpr int kFieldBottom = 63;
constexpr int kFieldTop = 92;
constexpr int kPathLeft = 17;
constexpr int kPathRight = 24;
constexpr int kInEvery = 9;  // about one cell in nine holds something

// Template ids by how often they show: rocks, trees, grass and bushes mostly, ore now and then.
constexpr int kMix[] = {0, 0, 0, 2, 2, 2, 4, 4, 4, 4, 5, 5, 1, 6, 9, 3};

bool InMud(int x, int y) {
  return x >= 7 && x <= 14 && y >= 69 && y <= 75;
}

// A fixed scatter, the same in every new game.
uint32_t CellHash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

}  // namespace

std::string FarmManager::NewGameBreakables() {
  std::vector<BreakableEntry> field;
  for (int y = kFieldBottom; y <= kFieldTop; ++y) {
    for (int x = kFieldLeft; x <= kFieldRight; ++x) {
      if ((x >= kPathLeft && x <= kPathRight) || InMud(x, y)) continue;
      const uint32_t h = CellHash(x, y);
      if (h % kInEvery != 0) continue;
      const int id = kMix[(h / kInEvery) % std::size(kMix)];
      field.push_back({'B', id, x, y});
    }
  }
  return FarmRecords::WriteBreakables(field);
}

}  // namespace game

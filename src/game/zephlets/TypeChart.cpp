#include "game/zephlets/TypeChart.h"

namespace game {

namespace {
// Indexed by element - 1 (None has no row or column).
constexpr float kChart[12][12] = {
    // Nor  Fir   Wat   Ele   Nat   Air   Gro   Poi   Mag   Phy   Bug   Met
    {1, 1, 1, 1, 1, 1, 0.5f, 1, 0, 1, 1, 0.5f},           // Normal
    {1, 0.5f, 0.5f, 1, 2, 1, 0.5f, 1, 1, 1, 2, 0.5f},     // Fire
    {1, 2, 0.5f, 2, 0.5f, 1, 2, 1, 1, 1, 1, 2},           // Water
    {1, 1, 2, 0.5f, 0.5f, 2, 0, 1, 1, 1, 1, 2},           // Electric
    {1, 0.5f, 2, 2, 0.5f, 1, 1, 0.5f, 1, 1, 0.5f, 2},     // Nature
    {1, 0.5f, 1, 0.5f, 1, 0.5f, 0.5f, 2, 1, 1, 2, 1},     // Air
    {1, 1, 0.5f, 2, 0.5f, 2, 0.5f, 2, 2, 0.5f, 1, 1},     // Ground
    {1, 1, 1, 1, 2, 1, 0.5f, 0.5f, 1, 2, 1, 0},           // Poison
    {2, 1, 1, 1, 1, 1, 1, 0.5f, 1, 2, 1, 0.5f},           // Magic
    {2, 1, 0.5f, 1, 1, 1, 0.5f, 1, 2, 0.5f, 2, 0.5f},     // Physical
    {1, 0.5f, 1, 1, 2, 1, 1, 0.5f, 2, 0.5f, 0.5f, 0.5f},  // Bug
    {1, 2, 0.5f, 0.5f, 0.5f, 2, 1, 1, 1, 2, 2, 0.5f},     // Metal
};

bool InChart(ZephletType t) {
  int i = static_cast<int>(t);
  return i >= 1 && i <= 12;
}
}  // namespace

float TypeChart::GetEffectiveness(ZephletType attType, ZephletType defType) {
  if (!InChart(attType) || !InChart(defType)) return 1;
  return kChart[static_cast<int>(attType) - 1][static_cast<int>(defType) - 1];
}

}  // namespace game

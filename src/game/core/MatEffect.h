#pragma once

#include <array>

namespace game {

// The material effects a move or a cutscene can run on a sprite; saved content names them by
// value, so the values never change.
enum class MatEffect {
  Hologram = 0,
  Glitch = 1,
  Frozen = 2,
  Rainbow = 3,
  Camo = 4,
  Metal = 5,
  Shine = 6,
  Burn = 7,
  Poison = 8,
  None = 9,
};

// The material value each effect drives; None drives nothing (null).
inline const char* MatEffectName(MatEffect effect) {
  static constexpr std::array<const char*, 9> kNames = {
      "_HologramFade", "_GlitchFade", "_FrozenFade", "_RainbowFade", "_CamouflageFade",
      "_MetalFade",    "_ShineFade",  "_BurnFade",   "_PoisonFade"};
  const auto i = static_cast<size_t>(effect);
  return i < kNames.size() ? kNames[i] : nullptr;
}

}  // namespace game

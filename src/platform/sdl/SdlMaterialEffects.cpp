/*
 * Finds the glow and fade that stand in for a material property by comparing its exact name with a
 * small constant table.
 */
#include "platform/sdl/SdlMaterialEffects.h"

namespace platform {

namespace {

struct Look {
  std::string_view property;
  SdlMaterialEffect effect;
};

// A row holds the name, the glow colour and the fade: _HologramFade adds a light cyan and takes
// 0.4 of the alpha at full strength.
constexpr Look kLooks[] = {
    {"_Flash", {{1, 1, 1, 1}, 0}},
    {"_HologramFade", {{0.3f, 0.9f, 1, 1}, 0.4f}},
    {"_GlitchFade", {{1, 0.2f, 0.8f, 1}, 0.2f}},
    {"_FrozenFade", {{0.4f, 0.7f, 1, 1}, 0}},
    {"_RainbowFade", {{0.9f, 0.6f, 0.9f, 1}, 0}},
    {"_CamouflageFade", {{0, 0, 0, 0}, 0.8f}},
    {"_MetalFade", {{0.55f, 0.55f, 0.65f, 1}, 0}},
    {"_ShineFade", {{1, 1, 0.8f, 1}, 0}},
    {"_BurnFade", {{1, 0.4f, 0.1f, 1}, 0}},
    {"_PoisonFade", {{0.6f, 0.2f, 0.8f, 1}, 0}},
    {"_OuterOutlineFade", {{1, 1, 1, 1}, 0}},
    {"_Fade", {{0, 0, 0, 0}, 1}},
};

}  // namespace

SdlMaterialEffect MaterialEffectFor(std::string_view property) {
  for (const Look& l : kLooks) {
    if (l.property == property) return l.effect;
  }
  return {};
}

}  // namespace platform

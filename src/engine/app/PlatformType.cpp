/*
 * Converts between platform types and their lower-case names; a name from PlatformTypeName parses
 * back to the same type.
 */
#include "engine/app/PlatformType.h"

#include <cctype>
#include <string>

namespace engine {

std::optional<PlatformType> ParsePlatformType(std::string_view text) {
  std::string lower;
  // The cast matters because tolower is undefined for negative values other than EOF.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "watch") return PlatformType::Watch;
  if (lower == "mobile") return PlatformType::Mobile;
  if (lower == "pc") return PlatformType::PC;
  if (lower == "console") return PlatformType::Console;
  return std::nullopt;
}

const char* PlatformTypeName(PlatformType type) {
  switch (type) {
    case PlatformType::Watch:
      return "watch";
    case PlatformType::Mobile:
      return "mobile";
    case PlatformType::PC:
      return "pc";
    case PlatformType::Console:
      return "console";
  }
  // Reached only by a value outside the four named ones, such as a cast integer.
  return "pc";
}

}  // namespace engine

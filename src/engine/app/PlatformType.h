#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Decides which on-screen controls exist and how the interface is laid out.
enum class PlatformType { Watch = 0, Mobile = 1, PC = 2, Console = 3 };

// "watch", "mobile", "pc", "console" (any case); nothing for other text.
std::optional<PlatformType> ParsePlatformType(std::string_view text);
const char* PlatformTypeName(PlatformType type);

}  // namespace engine

#pragma once

namespace game {

inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace game

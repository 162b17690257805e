#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A stored value exists but cannot be read back (tampered, moved, wrong key or type).
// Thrown rather than read as missing so a damaged save never turns into a new game.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine

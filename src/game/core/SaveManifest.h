#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What one save pass wrote: its generation (counting up across passes) and its keys, as
// "generation!key,key,...". The load pass checks that every key is there and opens, so a
// save that lost or renamed an entry is reported like a tampered one.
struct SaveManifest {
  int generation = 0;
  std::vector<std::string> keys;

  std::string Write() const;
  // Nothing for text that is not a manifest.
  static std::optional<SaveManifest> Parse(std::string_view text);
  bool operator==(const SaveManifest&) const = default;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What one save pass wrote: its generation (counting up across passes) and its keys, as
// "2:generation!key,key,..." ("generation!key,..." before the values were bound). The load
// pass checks that every key is there and opens, so a save that lost or renamed an entry is
// reported like a tampered one.
struct SaveManifest {
  int generation = 0;
  std::vector<std::string> keys;
  // Every value was sealed in this generation (SaveBinding): only an older save's manifest
  // lacks the mark, and its values open in any generation.
  bool bound = true;

  std::string Write() const;
  // Nothing for text that is not a manifest.
  static std::optional<SaveManifest> Parse(std::string_view text);
  bool operator==(const SaveManifest&) const = default;
};

}  // namespace game

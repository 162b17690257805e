#pragma once

#include <array>
#include <string_view>

namespace game {

// Map object types of parts not built yet. A map placing one gets a plain marker in its place
// and a warning in the log; any other type nobody registered is refused. Each is saved by its
// place (a "saveIndex" property). The part that lands registers its types and removes its
// lines here in the same change.
struct PendingObjectType {
  std::string_view name;
  bool saved;
};

// Every type the maps place has its part now; the list stays for the next part to come.
inline constexpr std::array<PendingObjectType, 0> kPendingObjectTypes{};

}  // namespace game

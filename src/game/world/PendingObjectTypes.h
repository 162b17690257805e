#pragma once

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

inline constexpr PendingObjectType kPendingObjectTypes[] = {
    // gathering: bushes and stones that give things once a day, and the spot that helps them
    {"ForageObject", true},
    {"ForageHelper", true},
    // wood cutting
    {"CuttableTree", true},
};

}  // namespace game

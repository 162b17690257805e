#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/zephlets/Zephlet.h"

namespace engine {
class Random;
}

namespace game {

class ZephletDatabase;

// A party written as text, "SPECIES:LEVEL[,SPECIES:LEVEL...]" with species by name in any
// letter case (the headless runner's option).
class PartyText {
 public:
  static constexpr int MaxPartySize = 6;

  struct Entry {
    const ZephletBase* species = nullptr;
    int level = 1;
  };

  std::vector<Entry> entries;
  std::string error;  // empty when the text was good; otherwise names the bad entry

  bool Ok() const { return error.empty(); }

  // limit: the most monsters the text may hold; -1 for no limit (the storage cloud).
  static PartyText Parse(std::string_view text, const ZephletDatabase& db,
                         int limit = MaxPartySize);
  // The monsters as newborns (healed: full HP and PP, no condition).
  std::vector<Zephlet> CreateMonsters(engine::Random& random, const std::string& catchDate) const;

 private:
  static std::string ParseEntry(std::string_view item, const ZephletDatabase& db, Entry& out);
};

}  // namespace game

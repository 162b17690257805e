/*
 * Turns party text such as "NAME:5,OTHER:12" into species and level entries, then into monsters.
 * Parse gives either the whole party or an error with no entries, so check error before calling
 * CreateMonsters.
 */
#include "game/zephlets/PartyText.h"

#include "engine/core/NumberText.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

std::string PartyText::ParseEntry(std::string_view item, const ZephletDatabase& db, Entry& out) {
  // Splitting at the last colon lets a species name contain one: "A:B:5" is species "A:B" at level
  // 5.
  size_t colon = item.rfind(':');
  if (colon == std::string_view::npos) return "'" + std::string(item) + "' is not SPECIES:LEVEL";
  std::string_view name = item.substr(0, colon);
  std::string_view levelText = item.substr(colon + 1);
  out.species = db.FindSpecies(name);
  if (!out.species)
    return "'" + std::string(item) + "': no species named '" + std::string(name) + "'";
  if (!engine::TryParseInt(levelText, out.level) || out.level < 1 || out.level > MaxLevel) {
    return "'" + std::string(item) + "': the level must be a whole number from 1 to " +
           std::to_string(MaxLevel);
  }
  // An empty string means success; after an error, out may be half filled and must not be used.
  return "";
}

PartyText PartyText::Parse(std::string_view text, const ZephletDatabase& db, int limit) {
  PartyText party;
  if (text.empty()) {
    party.error = "empty party";
    return party;
  }
  for (std::string_view item : engine::SplitView(text, ',')) {
    Entry e;
    std::string err = ParseEntry(item, db, e);
    if (!err.empty()) {
      party.error = err;
      party.entries.clear();
      return party;
    }
    party.entries.push_back(e);
  }
  // A negative limit means no limit. The size is checked last, so a bad entry is reported before
  // an oversized party.
  if (limit >= 0 && static_cast<int>(party.entries.size()) > limit) {
    party.error = "a party holds at most " + std::to_string(limit) + " monsters, not " +
                  std::to_string(party.entries.size());
    party.entries.clear();
  }
  return party;
}

// Monsters are created in entry order from one random source, so reordering the entries can change
// what each one draws.
std::vector<Zephlet> PartyText::CreateMonsters(engine::Random& random,
                                               const std::string& catchDate) const {
  std::vector<Zephlet> mons;
  for (const Entry& e : entries)
    mons.push_back(Zephlet::CreateNew(*e.species, e.level, random, catchDate));
  return mons;
}

}  // namespace game

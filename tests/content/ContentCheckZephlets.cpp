/*
 * Checks species and moves against the game's content rules and returns the breaches as lines of
 * text. The problems gather in one Context that is passed through the checks, so a run reports all
 * it finds instead of stopping at the first. CheckZephlets loads the files and hands the database
 * to CheckZephletRules, which also takes one that is already loaded. Data that cannot be loaded
 * gives a single line, the loader's own message.
 */
#include "ContentCheckZephlets.h"

#include <cctype>
#include <set>

#include "engine/data/DataNode.h"
#include "game/zephlets/MoveBase.h"

namespace contentcheck {

namespace {

using game::MaxLevel;
using game::MoveBase;
using game::MoveDatabase;
using game::ZephletBase;

// Filled by position in CheckZephletRules, so the order of the fields matters.
struct Context {
  std::string speciesFile;
  std::string movesFile;
  std::vector<std::string> problems;

  void Add(const std::string& file, const std::string& entry, const std::string& what) {
    problems.push_back(file + ": " + entry + ": " + what);
  }
};

// Record separators: names end up inside save records.
bool HasSeparator(const std::string& name) {
  return name.find_first_of(",%!.") != std::string::npos;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string SpeciesEntry(const ZephletBase& s) {
  return "species[" + std::to_string(s.monID) + "] (" + s.monName + ")";
}

// The number in brackets is the move's own ID, not a position counted here.
std::string MoveEntry(int list, const MoveBase& m) {
  return "moveLists." + std::string(MoveDatabase::ListName(list)) + "[" + std::to_string(m.moveID) +
         "] (" + m.moveName + ")";
}

bool LevelInRange(int level) {
  return level >= 1 && level <= MaxLevel;
}

void CheckSpeciesMoves(const ZephletBase& s, Context& c) {
  bool lowest = false;
  for (const auto& lm : s.learnableMoves) {
    // A level below the lowest also counts as a starting move; whether it is a valid level is
    // judged separately below.
    if (lm.level <= LowestLevel) lowest = true;
    if (!LevelInRange(lm.level)) {
      c.Add(c.speciesFile, SpeciesEntry(s),
            "learns " + lm.moveBase->moveName + " at level " + std::to_string(lm.level) +
                ", outside 1.." + std::to_string(MaxLevel));
    }
  }
  if (!lowest) {
    c.Add(c.speciesFile, SpeciesEntry(s),
          "learns no move at its lowest level " + std::to_string(LowestLevel));
  }
}

void CheckSpeciesLinks(const ZephletBase& s, Context& c) {
  // More trees than needed are accepted. The cast keeps the comparison between signed numbers.
  if (static_cast<int>(s.skillTrees.size()) < MasteryCount) {
    c.Add(c.speciesFile, SpeciesEntry(s),
          "has " + std::to_string(s.skillTrees.size()) + " skill trees, needs " +
              std::to_string(MasteryCount));
  }
  for (const auto& evo : s.evolutions) {
    // The required level is checked only for evolutions that happen by level.
    if (evo.evolveType == game::EvolveType::Level && !LevelInRange(evo.requiredLevel)) {
      c.Add(c.speciesFile, SpeciesEntry(s),
            "evolves at level " + std::to_string(evo.requiredLevel) + ", outside 1.." +
                std::to_string(MaxLevel));
    }
  }
}

void CheckSpecies(const game::ZephletDatabase& db, Context& c) {
  std::set<std::string> names;
  for (int i = 0; i < db.SpeciesCount(); ++i) {
    const ZephletBase& s = *db.Species(i);
    if (HasSeparator(s.monName)) c.Add(c.speciesFile, SpeciesEntry(s), "name holds a separator");
    // The insert fails on a name already seen, so the later species is the one reported. Case is
    // ignored: "Tindle" and "TINDLE" clash.
    if (!names.insert(Lower(s.monName)).second) {
      c.Add(c.speciesFile, SpeciesEntry(s), "another species has this name");
    }
    CheckSpeciesMoves(s, c);
    CheckSpeciesLinks(s, c);
  }
}

void CheckMove(int list, const MoveBase& m, Context& c) {
  std::string entry = MoveEntry(list, m);
  if (HasSeparator(m.moveName)) c.Add(c.movesFile, entry, "name holds a separator");
  if (m.accuracy < 0 || m.accuracy > 100) c.Add(c.movesFile, entry, "accuracy outside 0..100");
  // A y of 0 means no upper end is given: (0,0), (3,0) and (2,5) pass, while (5,2) and (-1,0)
  // fail.
  bool range = m.hitRange.x >= 0 && (m.hitRange.y == 0 || m.hitRange.y >= m.hitRange.x);
  if (!range) c.Add(c.movesFile, entry, "hit range is not (0,0), (x,0) or x..y");
}

void CheckMoves(const MoveDatabase& moves, Context& c) {
  // One set serves all the lists, so a name may not repeat across them either. Unlike species
  // names, these are compared with case.
  std::set<std::string> names;
  for (int l = 0; l < MoveDatabase::ListCount; ++l) {
    for (const auto& m : moves.List(l)) {
      CheckMove(l, *m, c);
      if (!names.insert(m->moveName).second) {
        c.Add(c.movesFile, MoveEntry(l, *m), "another move has this name");
      }
    }
  }
}

}  // namespace

std::vector<std::string> CheckZephletRules(const game::ZephletDatabase& db,
                                           const game::ZephletDatabase::Files& files) {
  Context c{files.species, files.moves, {}};
  CheckSpecies(db, c);
  CheckMoves(db.Moves(), c);
  return c.problems;
}

std::vector<std::string> CheckZephlets(const game::ZephletDatabase::Files& files) {
  try {
    game::ZephletDatabase db = game::ZephletDatabase::Load(files);
    return CheckZephletRules(db, files);
  } catch (const engine::ContentError& e) {
    // Only content errors become a result line; other exceptions go on to the caller.
    return {e.what()};
  }
}

}  // namespace contentcheck

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/zephlets/MoveDatabase.h"
#include "game/zephlets/SkillTree.h"
#include "game/zephlets/ZephletBase.h"

namespace engine {
class SpriteCatalog;
}  // namespace engine

namespace game {

// The species registry, the move database and the skill trees, loaded together because
// species refer to both. Bad content throws engine::ContentError naming file and entry.
// Movable, not copyable: species and moves are referred to by address.
class ZephletDatabase {
 public:
  struct Files {
    std::string species;
    std::string moves;
    std::string skillTrees;
  };
  // contentDir/data/{species,moves,skilltrees}.json
  static Files DefaultFiles(const std::string& contentDir);
  static ZephletDatabase Load(const std::string& contentDir);
  static ZephletDatabase Load(const Files& files);

  ZephletDatabase() = default;
  ZephletDatabase(ZephletDatabase&&) = default;
  ZephletDatabase& operator=(ZephletDatabase&&) = default;
  ZephletDatabase(const ZephletDatabase&) = delete;
  ZephletDatabase& operator=(const ZephletDatabase&) = delete;

  int SpeciesCount() const { return static_cast<int>(species_.size()); }
  // By monID (registry position); null outside the registry.
  const ZephletBase* Species(int monID) const;
  ZephletBase* MutableSpecies(int monID);  // for the seen flags
  // Case-insensitive species name lookup; null when no species has that name.
  const ZephletBase* FindSpecies(std::string_view name) const;

  // Every species' battle and walking frames are in the atlases: a content error names the
  // file (the species list's) and the species else.
  void CheckSprites(const engine::SpriteCatalog& sprites, const std::string& file) const;

  const MoveDatabase& Moves() const { return moves_; }
  MoveDatabase& MutableMoves() { return moves_; }  // for the ids set at every start
  int SkillTreeCount() const { return static_cast<int>(trees_.size()); }
  const SkillTree* Tree(int id) const;

 private:
  MoveDatabase moves_;
  std::vector<std::unique_ptr<SkillTree>> trees_;
  std::vector<std::unique_ptr<ZephletBase>> species_;
};

}  // namespace game

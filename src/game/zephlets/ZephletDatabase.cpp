/*
 * Loads moves, skill trees and species from three JSON files and answers lookups by id or by name.
 * The Load that takes a content folder builds the file paths and passes them to the other, which
 * fills a fresh database and returns it whole. Lookups hand out plain pointers to objects the
 * database owns, so a pointer is good only while the database still holds that object.
 */
#include "game/zephlets/ZephletDatabase.h"

#include <cctype>

#include "engine/data/DataNode.h"
#include "engine/render/SpriteCatalog.h"
#include "game/zephlets/MoveLoader.h"
#include "game/zephlets/SkillTreeLoader.h"
#include "game/zephlets/SpeciesLoader.h"

namespace game {

namespace {
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // hold.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}
}  // namespace

ZephletDatabase::Files ZephletDatabase::DefaultFiles(const std::string& contentDir) {
  std::string data = contentDir + "/data/";
  return {data + "species.json", data + "moves.json", data + "skilltrees.json"};
}

ZephletDatabase ZephletDatabase::Load(const std::string& contentDir) {
  return Load(DefaultFiles(contentDir));
}

ZephletDatabase ZephletDatabase::Load(const Files& files) {
  ZephletDatabase db;
  // Moves and trees are read before the species, whose loader is handed both.
  MoveLoader::Load(engine::DataNode::LoadFile(files.moves), db.moves_);
  db.trees_ = SkillTreeLoader::Load(engine::DataNode::LoadFile(files.skillTrees));
  db.species_ =
      SpeciesLoader::Load(engine::DataNode::LoadFile(files.species), db.moves_, db.trees_);
  return db;
}

const ZephletBase* ZephletDatabase::Species(int monID) const {
  // Ids are vector positions: with 5 species, 0 to 4 are valid, while -1 and 5 give null.
  if (monID < 0 || monID >= SpeciesCount()) return nullptr;
  return species_[monID].get();
}

ZephletBase* ZephletDatabase::MutableSpecies(int monID) {
  if (monID < 0 || monID >= SpeciesCount()) return nullptr;
  return species_[monID].get();
}

const ZephletBase* ZephletDatabase::FindSpecies(std::string_view name) const {
  for (auto& s : species_) {
    if (SameNameIgnoringCase(s->monName, name)) return s.get();
  }
  return nullptr;
}

const SkillTree* ZephletDatabase::Tree(int id) const {
  if (id < 0 || id >= SkillTreeCount()) return nullptr;
  return trees_[id].get();
}

void ZephletDatabase::CheckSprites(const engine::SpriteCatalog& sprites,
                                   const std::string& file) const {
  for (size_t i = 0; i < species_.size(); ++i) {
    const ZephletBase& s = *species_[i];
    std::string prefix = s.monName;
    for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Frame names are the lower-cased species name plus a view, so "Abc" needs "abc_front" and
    // five more. The first one missing ends the check.
    for (const char* view :
         {"_front", "_back", "_walk_down_0", "_walk_up_0", "_walk_left_0", "_walk_right_0"}) {
      if (sprites.FindFrame(prefix + view) >= 0) continue;
      throw engine::ContentError(file + ": species[" + std::to_string(i) + "] (" + s.monName +
                                 "): no frame \"" + prefix + view + "\" in the atlases");
    }
  }
}

}  // namespace game

/*
 * Loads moves, skill trees and species into one registry and answers lookups by id or name.
 * Species refer to moves and trees by address, so the database has to outlive whatever holds a
 * pointer it returned.
 */
#include "game/zephlets/ZephletDatabase.h"

#include <cctype>

#include "engine/data/DataNode.h"
#include "game/zephlets/MoveLoader.h"
#include "game/zephlets/SkillTreeLoader.h"
#include "game/zephlets/SpeciesLoader.h"

namespace game {

namespace {
// Compares byte by byte after a length check. The unsigned char casts are needed because
// std::tolower is undefined for negative values other than EOF.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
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
  // Moves and trees must be filled before species are read, since SpeciesLoader resolves its
  // references against both.
  MoveLoader::Load(engine::DataNode::LoadFile(files.moves), db.moves_);
  db.trees_ = SkillTreeLoader::Load(engine::DataNode::LoadFile(files.skillTrees));
  db.species_ =
      SpeciesLoader::Load(engine::DataNode::LoadFile(files.species), db.moves_, db.trees_);
  return db;
}

const ZephletBase* ZephletDatabase::Species(int monID) const {
  if (monID < 0 || monID >= SpeciesCount()) return nullptr;
  // The id is the index itself, which relies on the loader placing each species at its own id.
  return species_[monID].get();
}

ZephletBase* ZephletDatabase::MutableSpecies(int monID) {
  if (monID < 0 || monID >= SpeciesCount()) return nullptr;
  return species_[monID].get();
}

const ZephletBase* ZephletDatabase::FindSpecies(std::string_view name) const {
  // Scans in id order, so the lowest id wins if two names differ only in case.
  for (auto& s : species_) {
    if (SameNameIgnoringCase(s->monName, name)) return s.get();
  }
  return nullptr;
}

const SkillTree* ZephletDatabase::Tree(int id) const {
  if (id < 0 || id >= SkillTreeCount()) return nullptr;
  return trees_[id].get();
}

}  // namespace game

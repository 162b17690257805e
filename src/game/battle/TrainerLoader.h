#pragma once

#include <string>
#include <vector>

#include "game/core/Directions.h"
#include "game/zephlets/PartyText.h"

namespace game {

class ZephletDatabase;

// One trainer as content describes it; the maps place it by id.
struct TrainerInfo {
  std::string id;
  std::string name;
  std::string figure;  // the walk frames' prefix
  std::vector<PartyText::Entry> party;
  std::vector<std::string> before;  // spoken before the battle
  std::vector<std::string> after;   // spoken when talked to once beaten
  int fov = 1;                      // tiles it sees in front of it
  FacingDirection facing = FacingDirection::Down;
};

// content/data/trainers.json. Strict: an unknown key, an unknown species, an empty party or
// one over the party size, a repeated id, a view outside 1..kMaxFov or a facing that is not
// Up, Down, Left or Right is a content error naming the file, the trainer and the key.
class TrainerLoader {
 public:
  static constexpr int kMaxFov = 8;

  static std::vector<TrainerInfo> Load(const std::string& file, const ZephletDatabase& db);
  static const TrainerInfo* Find(const std::vector<TrainerInfo>& trainers, const std::string& id);
};

}  // namespace game

#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/NpcRecord.h"

namespace engine {
class Log;
}

namespace game {

class MapManager;
class SaveLoad;
class TrainerController;

// The trainers' share of the townspeople's record: one group per map in map order, one
// record per trainer in scene order, its flag the beaten state. Saved, a beaten trainer
// stays beaten after a continue.
class TrainerRecords : public NpcRecordHolder {
 public:
  explicit TrainerRecords(engine::Ref<MapManager> maps) : maps_(std::move(maps)) {}

  int ParentCount() const override;
  int ChildCount(int parent) const override;
  NpcSaveData Get(int parent, int child) const override;
  void Set(int parent, int child, const NpcSaveData& data) override;
  // Every trainer unbeaten.
  void ResetAll();

  // Registers the "npcs" section of the save over the maps' trainers.
  static void Register(SaveLoad& saves, engine::Ref<MapManager> maps, engine::Log& log);

 private:
  std::vector<TrainerController*> TrainersOf(int parent) const;

  engine::Ref<MapManager> maps_;
};

}  // namespace game

/*
 * Exposes the beaten flag of the maps' trainers as a two-level list, addressed by map index and
 * then by position among the trainers found under that map. No list is kept: each call searches
 * the scene again, so an index means the same trainer only while maps and trainers keep their
 * order. Register gives the save system callbacks that share one holder and pass the flags through
 * a single NpcRecord string.
 */
#include "game/battle/TrainerRecords.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/TrainerController.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/SaveSection.h"
#include "game/core/StoreKeys.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace game {

int TrainerRecords::ParentCount() const {
  return maps_ ? static_cast<int>(maps_->GetAllMaps().size()) : 0;
}

// The pointers are borrowed from the scene, so use them at once and keep none. An unknown map
// gives an empty list.
std::vector<TrainerController*> TrainerRecords::TrainersOf(int parent) const {
  std::vector<TrainerController*> out;
  if (!maps_) return out;
  if (const MapArea* map = maps_->MapAt(parent)) map->gameObject().GetComponentsInChildren(out);
  return out;
}

int TrainerRecords::ChildCount(int parent) const {
  return static_cast<int>(TrainersOf(parent).size());
}

NpcSaveData TrainerRecords::Get(int parent, int child) const {
  const std::vector<TrainerController*> trainers = TrainersOf(parent);
  if (child < 0 || child >= static_cast<int>(trainers.size())) return {};
  // Only the flag carries a trainer's state; Set ignores the leading 0.
  return {0, trainers[static_cast<size_t>(child)]->battleLost};
}

void TrainerRecords::Set(int parent, int child, const NpcSaveData& data) {
  const std::vector<TrainerController*> trainers = TrainersOf(parent);
  // An index with no trainer behind it is skipped without an error.
  if (child < 0 || child >= static_cast<int>(trainers.size())) return;
  trainers[static_cast<size_t>(child)]->SetBeaten(data.used);
}

void TrainerRecords::ResetAll() {
  for (int p = 0; p < ParentCount(); ++p)
    for (TrainerController* trainer : TrainersOf(p)) trainer->SetBeaten(false);
}

void TrainerRecords::Register(SaveLoad& saves, engine::Ref<MapManager> maps, engine::Log& log) {
  // The callbacks copy this shared pointer, which keeps the holder alive after Register returns;
  // the log is a plain pointer and must outlive them.
  auto holder = std::make_shared<TrainerRecords>(std::move(maps));
  engine::Log* logTo = &log;
  saves.Register(
      {.name = "npcs",
       .save = [holder](
                   SaveRecords& r) { r.SetString(StoreKeys::kNpcData, NpcRecord::Write(*holder)); },
       .load =
           [holder, logTo](const SaveRecords& r) {
             // A load replaces: trainers the record does not name start unbeaten.
             holder->ResetAll();
             if (!NpcRecord::Read(r.GetString(StoreKeys::kNpcData), *holder, *logTo))
               throw std::runtime_error("the townspeople's record is damaged");
           },
       .newGame = [holder] { holder->ResetAll(); }});
}

}  // namespace game

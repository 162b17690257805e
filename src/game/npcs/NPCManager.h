#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/NpcRecord.h"

namespace engine {
class JsonWriter;
class Log;
}  // namespace engine

namespace game {

class GameController;
class MapManager;
class NPC;
class SaveLoad;
class TrainerController;

// Every map's townspeople: their schedules on the clock's ticks, their placing at set-up and
// after a load, and the "npcs" record. A map is one group of the record, in map order; in it
// come the map's trainers (their flag: beaten) and then its townspeople (their flag: their
// gift handed over), each in scene order, so a record written before the townspeople came
// still reads.
class NPCManager : public engine::Component, public NpcRecordHolder {
 public:
  engine::Ref<MapManager> maps;
  GameController* controller = nullptr;

  // The first frame, once the clock holds the game's time: everyone to the schedule in force.
  void Start() override { SetAllNPCTimeState(); }
  // Each tick: the walks of the schedules starting now.
  void NPCTransitions();
  // Everyone where the schedule in force leaves them.
  void SetAllNPCTimeState();

  std::vector<NPC*> NpcsOf(int parent) const;
  // Whether the trainer of that id, on any map, has been beaten.
  bool TrainerBeaten(const std::string& id) const;
  std::vector<NPC*> AllNpcs() const;

  int ParentCount() const override;
  int ChildCount(int parent) const override;
  NpcSaveData Get(int parent, int child) const override;
  void Set(int parent, int child, const NpcSaveData& data) override;
  // Friendship 0, gifts not given, trainers unbeaten.
  void ResetAll();

  // The "npcs" section of the save.
  void Register(SaveLoad& saves, engine::Log& log);
  void WriteDump(engine::JsonWriter& w) const;

 private:
  std::vector<TrainerController*> TrainersOf(int parent) const;
  int MinuteNow() const;
  const std::vector<engine::Ref<NPC>>& Scheduled();

  std::vector<engine::Ref<NPC>> scheduled_;  // in map order, then scene order
  bool gathered_ = false;
};

}  // namespace game

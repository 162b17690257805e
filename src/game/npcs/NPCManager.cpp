/*
 * Reaches the trainers and townspeople through the maps' object trees and addresses them by map
 * index and child index. Clock ticks and placing go through a list of scheduled townspeople
 * gathered once, while saving, resetting and dumping search the maps anew each time. Loading runs
 * in a fixed order: reset everyone, read the record, then place everyone by the clock.
 */
#include "game/npcs/NPCManager.h"

#include <stdexcept>

#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "game/battle/TrainerController.h"
#include "game/core/GameController.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/SaveSection.h"
#include "game/core/StoreKeys.h"
#include "game/npcs/NPC.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"

namespace game {

namespace {

const char* StateName(NPC::NPCState s) {
  switch (s) {
    case NPC::NPCState::Walking:
      return "Walking";
    case NPC::NPCState::Dialog:
      return "Dialog";
    default:
      return "Idle";
  }
}

// Indexed by the enum's value, so the names must keep the enum's order; a value outside the table
// gives "None".
const char* FacingName(FacingDirection d) {
  static const char* const names[] = {"Up", "Down", "Left", "Right", "None"};
  const int i = static_cast<int>(d);
  return i >= 0 && i < 5 ? names[i] : "None";
}

}  // namespace

// Without a controller the day stands at minute 0.
int NPCManager::MinuteNow() const {
  return controller ? controller->clock.MinuteOfDay() : 0;
}

// With no map manager, or no map at that index, the list is empty, so callers can loop without
// checking.
std::vector<NPC*> NPCManager::NpcsOf(int parent) const {
  std::vector<NPC*> out;
  if (!maps) return out;
  if (const MapArea* map = maps->MapAt(parent)) map->gameObject().GetComponentsInChildren(out);
  return out;
}

std::vector<NPC*> NPCManager::AllNpcs() const {
  std::vector<NPC*> out;
  for (int p = 0; p < ParentCount(); ++p)
    for (NPC* n : NpcsOf(p)) out.push_back(n);
  return out;
}

std::vector<TrainerController*> NPCManager::TrainersOf(int parent) const {
  std::vector<TrainerController*> out;
  if (!maps) return out;
  if (const MapArea* map = maps->MapAt(parent)) map->gameObject().GetComponentsInChildren(out);
  return out;
}

// The first trainer whose object bears the name decides, even if a later map has another of the
// same name. An unknown id counts as not beaten.
bool NPCManager::TrainerBeaten(const std::string& id) const {
  // This local count hides the member `maps` within the function; TrainersOf still reads the
  // member.
  const int maps = ParentCount();
  for (int parent = 0; parent < maps; ++parent)
    for (const TrainerController* t : TrainersOf(parent))
      if (t->gameObject().name == id) return t->battleLost;
  return false;
}

// The maps' townspeople are made with the maps and never change: gathered once, so a tick
// walks a list and allocates nothing.
const std::vector<engine::Ref<NPC>>& NPCManager::Scheduled() {
  // Set even when nothing is found, so the first call must come after the maps exist; an empty
  // list gathered too early would be kept for good.
  if (!gathered_) {
    gathered_ = true;
    for (NPC* n : AllNpcs())
      if (!n->schedule.Empty()) scheduled_.emplace_back(*n);
  }
  return scheduled_;
}

// The minute is read once, so everyone is judged by the same time. Those with no schedule starting
// at that minute are left as they are.
void NPCManager::NPCTransitions() {
  const int now = MinuteNow();
  for (const engine::Ref<NPC>& n : Scheduled())
    if (NPC* npc = n.Get()) npc->StartTimeState(now);
}

// Unlike a tick, this stops a running schedule walk and puts each one straight at its end
// position.
void NPCManager::SetAllNPCTimeState() {
  const int now = MinuteNow();
  for (const engine::Ref<NPC>& n : Scheduled())
    if (NPC* npc = n.Get()) npc->SetTimeState(now);
}

int NPCManager::ParentCount() const {
  return maps ? static_cast<int>(maps->GetAllMaps().size()) : 0;
}

// Must count the same two lists that Get and Set index, or the child numbers would not match.
int NPCManager::ChildCount(int parent) const {
  return static_cast<int>(TrainersOf(parent).size() + NpcsOf(parent).size());
}

// Trainers take the first child numbers and townspeople follow. With 2 trainers and 3 townspeople,
// child 1 is the second trainer, child 3 is npcs[1], and child 5 is past the end and gives a
// default record. A trainer's friendship is always given as 0.
NpcSaveData NPCManager::Get(int parent, int child) const {
  const std::vector<TrainerController*> trainers = TrainersOf(parent);
  const int t = static_cast<int>(trainers.size());
  if (child < 0) return {};
  if (child < t) return {0, trainers[static_cast<size_t>(child)]->battleLost};
  const std::vector<NPC*> npcs = NpcsOf(parent);
  if (child - t >= static_cast<int>(npcs.size())) return {};
  const NPC* n = npcs[static_cast<size_t>(child - t)];
  return {n->friendship, n->Used()};
}

// Uses the numbering of Get. A child out of range is ignored, and for a trainer only the flag is
// taken.
void NPCManager::Set(int parent, int child, const NpcSaveData& data) {
  const std::vector<TrainerController*> trainers = TrainersOf(parent);
  const int t = static_cast<int>(trainers.size());
  if (child < 0) return;
  if (child < t) {
    trainers[static_cast<size_t>(child)]->SetBeaten(data.used);
    return;
  }
  const std::vector<NPC*> npcs = NpcsOf(parent);
  if (child - t >= static_cast<int>(npcs.size())) return;
  NPC* n = npcs[static_cast<size_t>(child - t)];
  n->friendship = data.friendship;
  n->SetUsed(data.used);
}

// Walks the maps rather than the scheduled list, so townspeople without a schedule are reset too.
void NPCManager::ResetAll() {
  for (int p = 0; p < ParentCount(); ++p) {
    for (TrainerController* trainer : TrainersOf(p)) trainer->SetBeaten(false);
    for (NPC* n : NpcsOf(p)) {
      n->friendship = 0;
      n->SetUsed(false);
    }
  }
}

// The callbacks hold a Ref and do nothing once the manager is gone. The log is held as a plain
// pointer, so it must outlive them.
void NPCManager::Register(SaveLoad& saves, engine::Log& log) {
  engine::Ref<NPCManager> self(*this);
  engine::Log* logTo = &log;
  saves.Register({.name = "npcs",
                  .save =
                      [self](SaveRecords& r) {
                        if (self) r.SetString(StoreKeys::kNpcData, NpcRecord::Write(*self));
                      },
                  .load =
                      [self, logTo](const SaveRecords& r) {
                        if (!self) return;
                        // A load replaces: those the record does not name start afresh.
                        self->ResetAll();
                        // On failure the throw comes after the reset and before the placing, so
                        // nobody is moved to a schedule position.
                        if (!NpcRecord::Read(r.GetString(StoreKeys::kNpcData), *self, *logTo))
                          throw std::runtime_error("the townspeople's record is damaged");
                        // The clock is read before this record: everyone to the schedule in force.
                        self->SetAllNPCTimeState();
                      },
                  .newGame =
                      [self] {
                        // Clears only friendship and flags; nobody is placed here.
                        if (self) self->ResetAll();
                      }});
}

// Lists townspeople only, with or without a schedule. One taken indoors is written as "Away"
// whatever its state, and one with no current schedule gets an empty schedule name.
void NPCManager::WriteDump(engine::JsonWriter& w) const {
  w.Key("npcs").BeginArray();
  for (int p = 0; p < ParentCount(); ++p) {
    for (const NPC* n : NpcsOf(p)) {
      const engine::Vec2 at = n->gameObject().Position();
      const CharacterAnimator* anim = n->animator();
      const Schedule* s = n->currSchedule();
      w.BeginObject()
          .Field("name", n->npcName)
          .Field("map", p)
          .Field("x", at.x)
          .Field("y", at.y)
          .Field("facing", FacingName(anim ? anim->currDir : FacingDirection::None))
          .Field("state", n->Present() ? StateName(n->state) : "Away")
          .Field("schedule", s ? s->scheduleName : std::string())
          .Field("friendship", n->friendship)
          .Field("used", n->Used())
          .EndObject();
    }
  }
  w.EndArray();
}

}  // namespace game

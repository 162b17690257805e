/*
 * Keeps the grazing monsters on the map in step with storage and hands out their daily friendship.
 * The stored isInFarm value decides who is there: SendMonsterToFarm changes it, then
 * SetUpAllFarmMonsters destroys and rebuilds every map monster from storage. The daily turn pairs
 * these monsters with the troughs, then lets the plots grow.
 */
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/battle/MapMonster.h"
#include "game/farm/Buildable.h"
#include "game/farm/FarmManager.h"
#include "game/farm/FarmPlot.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

constexpr int kDailyFriendship = 2;
constexpr int kFedFriendship = 5;
constexpr const char* kNeedsTrough = "Build a trough on the farm first.";
constexpr const char* kSentToFarm = " went to graze on the farm.";
constexpr const char* kBackToStorage = " is back in the storage cloud.";

}  // namespace

std::vector<Buildable*> FarmManager::Troughs() const {
  std::vector<Buildable*> out;
  for (Buildable* b : Buildables())
    if (b->IsTrough()) out.push_back(b);
  return out;
}

std::vector<MapMonster*> FarmManager::FarmMonsters() const {
  std::vector<MapMonster*> out;
  if (!monParent) return out;
  for (const auto& child : monParent->children()) {
    if (child->IsDestroyed()) continue;
    if (auto* m = child->GetComponent<MapMonster>()) out.push_back(m);
  }
  return out;
}

void FarmManager::SetUpAllFarmMonsters() {
  if (!monParent) return;
  for (const auto& child : monParent->children()) engine().Destroy(*child);
  std::vector<Zephlet>* stored = storage ? storage() : nullptr;
  if (!stored) return;
  // By reference, so that SetUpMapMonster gets the address of the stored monster and not of a loop
  // copy.
  for (Zephlet& mon : *stored) {
    if (mon.isInFarm <= 0) continue;
    engine::GameObject& o = monParent->CreateChild(mon.Base().monName);
    o.localPosition = farmMonSpawnPos;
    MapMonster& m = MapMonster::Build(o, mon.Base());
    m.SetUpMapMonster(&mon);
    m.isRandomMove = true;
  }
}

// Going back to storage needs no trough; only the way in does, and without one nothing changes.
std::string FarmManager::SendMonsterToFarm(Zephlet& mon) {
  const std::string name = mon.GetNickName();
  if (mon.isInFarm > 0) {
    mon.isInFarm = 0;
    SetUpAllFarmMonsters();
    return name + kBackToStorage;
  }
  if (Troughs().empty()) return kNeedsTrough;
  mon.isInFarm = 1;
  SetUpAllFarmMonsters();
  return name + kSentToFarm;
}

void FarmManager::DailyResetAllFarmObjects() {
  const std::vector<MapMonster*> monsters = FarmMonsters();
  const std::vector<Buildable*> troughs = Troughs();
  // Troughs past the number of monsters keep their feed for another day.
  int fed = 0;
  // Empties one trough per monster, full or not. With 3 monsters and 5 troughs, the last 2 are
  // untouched.
  for (size_t i = 0; i < monsters.size() && i < troughs.size(); ++i) {
    if (troughs[i]->hasFood) ++fed;
    troughs[i]->SetUpTroughOnLoad(false);
  }
  for (MapMonster* m : monsters) {
    Zephlet* mon = m->currMon.Get();
    if (!mon) continue;
    mon->AddToFriendship(kDailyFriendship);
    // Portions go out in monster order, not by trough. Three monsters with troughs full, empty,
    // full make fed 2: the first two gain 7 each, the third 2.
    if (fed > 0) {
      mon->AddToFriendship(kFedFriendship);
      --fed;
    }
  }
  for (FarmPlot* p : Plots()) p->CheckNewDay();
}

}  // namespace game

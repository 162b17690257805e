#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/battle/EncounterTable.h"
#include "game/world/IPlayerTriggerable.h"
#include "game/world/Interactable.h"

namespace game {

enum class FishAreaType : int32_t { Pond = 0, River = 1, Ocean = 2 };

// A body of water: each step on it (while surfing) may start a wild water battle from its
// table; with the fishing rod in hand it is the place to fish, and without it a party
// monster that knows the surf move carries the player onto it where swimming is allowed.
class SurfableWater : public engine::Component, public Interactable, public IPlayerTriggerable {
 public:
  static constexpr int kBattleChance = 10;  // a step battles on a draw of 1..10 of 100
  static constexpr const char* kUseIcon = "ui_icon_use";
  static constexpr const char* kSurfIcon = "ui_icon_run";

  EncounterTable wildWaterMons;
  FishAreaType fishAreaType = FishAreaType::Pond;
  bool canSwimHere = true;
  bool canFishHere = true;
  bool isJumpingToWater = false;
  std::string interactImg = kUseIcon;

  // The table's draw ranges, in list order.
  void Awake() override { wildWaterMons.ComputeRanges(); }

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return interactImg; }
  engine::Co Interact() override;
  void OnPlayerTriggered(PlayerController& player) override;
  bool TriggerRepeatedly() const override { return true; }
  // A row drawn with 1..100; none for an empty table.
  WildPick GetRandomWildMon();

 private:
  // The monster's call, then the player one tile out onto the water, surfing.
  engine::Co SurfCo(std::string surfer);
};

}  // namespace game

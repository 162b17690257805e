#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "game/world/Interactable.h"

namespace game {

class PlayerController;

// A bed. Getting in sets the spawn point and opens the sleep menu; using it again gets out.
// From getting in until waking (or getting out) the clock is held, so a sleep over midnight
// runs the new day once and the menu's numbers stay true.
class Sleep : public engine::Component, public Interactable {
 public:
  static constexpr const char* kSpawnSetText = "Spawn point set";
  static constexpr const char* kBedIcon = "ui_icon_bed";

  bool isInBed = false;
  float prevX = 0;
  bool isRight = false;  // got in from the left (moved right into the bed)
  bool canInteract = false;

  // True while the player lies in this bed; otherwise only from the bed's own row.
  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return false; }
  std::string InteractImg() override { return kBedIcon; }
  engine::Co Interact() override;
  engine::Co JumpInBedCo(bool isAsleep);
  // A loaded position on the bed: the player lies in it, asleep.
  void SetInBed();
  // Getting in makes this bed where passing out wakes the player.
  void SetSpawnPoint(PlayerController& player);

 private:
  engine::Co GetInCo(PlayerController& player);
  engine::Co GetOutCo(PlayerController& player);
  // The bed's mode: Back closes the menu and gets the player up, as the use key does.
  void EnterBedMode();
  void BackPressed();
};

}  // namespace game

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/world/IPlayerTriggerable.h"
#include "game/world/Interactable.h"

namespace game {

// A patch of mud: stepping in marks the player as in mud, which slows the walk until the
// player steps out of its trigger area.
class Mud : public engine::Component, public Interactable, public IPlayerTriggerable {
 public:
  std::string interactImg = "ui_icon_use";

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return interactImg; }
  engine::Co Interact() override;
  void OnPlayerTriggered(PlayerController& player) override;
  bool TriggerRepeatedly() const override { return false; }
  bool IsMud() const override { return true; }
};

}  // namespace game

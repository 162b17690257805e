#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/world/Interactable.h"

namespace game {

// A kitchen top or a stove: opens the cooking menu and holds until it is closed.
class CookingObj : public engine::Component, public Interactable {
 public:
  static constexpr const char* kIcon = "ui_icon_open";

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

  // The menu, open until the player closes it.
  static engine::Co CookUntilClosedCo();
};

}  // namespace game

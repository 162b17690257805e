#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/world/Interactable.h"

namespace game {

// What the player faces when walking up to the pack of lost items: the core's DeathPack on
// the same object does the retrieval, this makes it usable like any other object.
class LostPack : public engine::Component, public Interactable {
 public:
  static constexpr const char* kSprite = "item_lost_pack";
  static constexpr const char* kIcon = "ui_icon_grab";

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

  // The template the pass-out makes its pack from.
  static void Make(engine::GameObject& o);
};

}  // namespace game

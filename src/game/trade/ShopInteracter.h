#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"
#include "game/world/OpeningHours.h"

namespace game {

// A shop's counter: inside its opening hours it starts its merchant's visit, or says its text
// when nobody keeps it; outside them it does nothing at all.
class ShopInteracter : public engine::Component, public Interactable {
 public:
  static constexpr const char* kIcon = "ui_icon_talk";

  OpeningHours hours{0, 0, 24, 0};
  std::string dialog;

  bool CanInteract() override;
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

 private:
  static engine::Co InteractCo(engine::Ref<ShopInteracter> self);
};

}  // namespace game

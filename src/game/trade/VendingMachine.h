#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"

namespace game {

class ItemBase;

// A machine that only sells: its goods list, then its farewell line.
class VendingMachine : public engine::Component, public Interactable {
 public:
  static constexpr const char* kIcon = "ui_icon_coin";

  std::vector<const ItemBase*> goods;
  std::string farewellDialog;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

 private:
  static engine::Co InteractCo(engine::Ref<VendingMachine> self);
};

}  // namespace game

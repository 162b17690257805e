#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/world/Interactable.h"

namespace game {

// A storage chest beside its Inventory: deposit and withdraw through the bag menu; a hammer
// breaks an empty chest in three hits.
class InvChest : public engine::Component, public Interactable {
 public:
  static constexpr const char* kOpenIcon = "ui_icon_open";
  static constexpr int kStartHealth = 3;

  std::vector<std::string> chestSprites{"chest_0", "chest_1", "chest_2"};
  int color = 0;
  int selectedChoice = 0;
  int health = kStartHealth;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override;
  engine::Co Interact() override;
  engine::Co OpenChest(bool doesOpen);

 private:
  static engine::Co InteractCo(engine::Ref<InvChest> self);
  static engine::Co OpenMenuCo(engine::Ref<InvChest> self, int menuState);
  bool HoldsHammer() const;
  void Hit();
};

}  // namespace game

#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/world/ILoadable.h"
#include "game/world/Interactable.h"

namespace game {

class ItemBase;

// An item lying in the world: taking it puts one in the bag, once; used is saved with the
// map's loadables. A full bag that lacks the item leaves it lying.
class Pickup : public engine::Component, public Interactable, public ILoadable {
 public:
  static constexpr const char* kGrabIcon = "ui_icon_grab";

  const ItemBase* item = nullptr;
  bool used = false;
  std::string interactImg = kGrabIcon;

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return interactImg; }
  engine::Co Interact() override;

  void LoadPickup(bool isUsed);
  bool IsUsedForSave() const override { return used; }
  void LoadUsed(bool isUsed) override { LoadPickup(isUsed); }

 private:
  static engine::Co InteractCo(engine::Ref<Pickup> self);
  void Show(bool on);
};

}  // namespace game

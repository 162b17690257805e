#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/Interactable.h"

namespace game {

class Inventory;
class Wallet;

// The farm's shipping chest: deposits go into the saved shipping chest through the bag menu,
// and only what sells is taken. Everything in it is sold at 19:30 (ShippingSale).
class ShippingChest : public engine::Component, public Interactable {
 public:
  static constexpr const char* kRefusal = "The buyer won't take that.";
  static constexpr const char* kIcon = "ui_icon_open";

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

 private:
  static engine::Co InteractCo(engine::Ref<ShippingChest> self);
};

// The day's sale of the shipping chest: every item in it goes, each slot for
// TradeRules::ShipValue; the money is added (the event raised even for 0) and the chest left
// empty. Gives what it made.
long long SellAllChestItems(Inventory& chest, Wallet& wallet);

}  // namespace game

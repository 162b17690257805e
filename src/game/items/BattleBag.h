#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/items/IBattleItemUser.h"

namespace game {

class BattleSystem;
class ItemSystem;
struct ItemSlot;

// The bag inside a battle: the battle's Bag action opens the bag menu in its battle context,
// and what the bag uses comes back to the battle as its turn. The cards are used up from the
// bag when the battle really throws one.
class BattleBag : public engine::Component, public IBattleItemUser {
 public:
  engine::Ref<BattleSystem> battle;
  engine::Ref<ItemSystem> items;

  // Plugs the battle's bag hooks to a new BattleBag on the items' object.
  static BattleBag& Connect(ItemSystem& items, BattleSystem& battle);

  void Open();
  void Close();
  bool HasCard() const;
  // Uses the first catching card through the open bag menu, as a click on it and on the use
  // button would; false when there is none or the menu is not open for the battle.
  bool ChooseCard();
  void UseUpCard(const std::string& code);

  Zephlet* ItemTarget() override;
  void UsedItem(const ItemBase& item) override;
  void ThrowCard(const ZephRingItem& card) override;
  void BagClosed() override;

 private:
  const ItemSlot* FirstCard() const;
};

}  // namespace game

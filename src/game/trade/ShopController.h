#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/trade/ShopPanel.h"
#include "game/trade/ShopState.h"

namespace game {

class Inventory;
class ItemBase;
struct ItemSlot;
class Wallet;

// The one shop visit at a time: a merchant's question (buy, sell, quit) asked again after
// each list until the player quits, or a machine's goods list alone. The visit is a mode of
// its own that it leaves once, when it ends. Goods are never used up.
class ShopController : public engine::Component {
 public:
  static constexpr const char* kAssist = "How may I assist you?";
  static constexpr const char* kNoMoney = "You don't have enough money for that";
  static constexpr const char* kCantSell = "You can't sell that!";
  static constexpr const char* kThanks = "Thanks for your purchase!";
  static ShopController* i;

  engine::Ref<Inventory> bag;
  engine::Ref<Wallet> wallet;
  ShopPanel panel;

  ShopState state = ShopState::None;
  bool isMerchant = false;
  std::string npcName;
  std::vector<const ItemBase*> goods;
  CountSelection selector;
  std::string infoText;
  int focusedRow = 0;  // the entry the list shows first is top_

  // The whole visit; ends when the player quits (a merchant) or closes the goods (a machine).
  engine::Co StartTrading(std::vector<const ItemBase*> items, bool merchant, std::string name);
  bool InVisit() const { return visiting_; }
  bool ListOpen() const {
    return state == ShopState::Buying || state == ShopState::Selling || state == ShopState::Busy;
  }
  bool IsSelling() const { return selling_; }

  // The entries of the open list: the goods, or the bag's slots while selling.
  int EntryCount() const;
  const ItemBase* EntryItem(int index) const;
  int EntryPrice(int index) const;  // a good's price, a bag slot's sale price
  int EntryHeld(int index) const;   // how many the bag holds

  // The list's entry picked: the count selector opens (or a refusal shows).
  void PickEntry(int index);
  void ChangeCount(int delta);
  void ConfirmSelector();
  void CancelSelector();
  void CloseList();
  // Escape, the east button, the bound Back: the selector first, then the list.
  void Back();
  void PageBy(int pages);
  int Top() const { return top_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Co VisitCo(engine::Ref<ShopController> self);
  void OpenList(bool selling);
  void Buy();
  void Sell();
  void EndSelector();
  void Say(std::string text);
  void Refresh();
  const ItemSlot* BagSlot(int index) const;

  int picked_ = -1;
  long long openedFrame_ = 0;  // the key that opened the list does not pick from it
  const ItemBase* pickedItem_ = nullptr;
  int top_ = 0;
  bool visiting_ = false;
  bool selling_ = false;
};

}  // namespace game

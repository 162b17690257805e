/*
 * Runs a shop visit as a coroutine that opens a list, sleeps until the list is closed and, for a
 * merchant, asks its question again. Button presses reach the public methods, which change the
 * state, the selector and the info line and then have the panel redraw from them. The coroutine
 * learns of a closed list only by polling ListOpen, so closing a list means setting the state.
 * Busy still counts as open, since the count selector lies over the list.
 */
#include "game/trade/ShopController.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlot.h"
#include "game/items/ItemSystem.h"
#include "game/trade/TradeRules.h"
#include "game/trade/Wallet.h"

namespace game {

namespace {

constexpr int kBuy = 0;
constexpr int kSell = 1;
constexpr int kQuit = 2;
// The press that opened a list (the interact key is also a submit key) still reads as
// pressed for a frame or two.
constexpr long long kSettleFrames = 3;
constexpr size_t kInfoCapacity = 128;
constexpr const char* kBuySound = "buy";
constexpr const char* kSellSound = "sell";

}  // namespace

ShopController* ShopController::i = nullptr;

// The info line is rewritten in place on every pick: a steady visit does not allocate.
void ShopController::Awake() {
  i = this;
  infoText.reserve(kInfoCapacity);
}

void ShopController::OnDestroy() {
  // A newer controller may already have taken the pointer, and it must not be wiped by an older
  // one going away.
  if (i == this) i = nullptr;
}

engine::Co ShopController::StartTrading(std::vector<const ItemBase*> items, bool merchant,
                                        std::string name) {
  // A request during a visit gets a coroutine with an empty reference, which ends at once and
  // leaves the running visit's goods and name untouched.
  if (visiting_) return VisitCo(engine::Ref<ShopController>());
  goods = std::move(items);
  isMerchant = merchant;
  npcName = std::move(name);
  return VisitCo(engine::Ref<ShopController>(this));
}

// The question comes back after each list, so leaving a list never restarts a visit from
// outside: the visit ends here, once.
engine::Co ShopController::VisitCo(engine::Ref<ShopController> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  self->visiting_ = true;
  // The address serves only as a key for entering and leaving the mode, so it still works after
  // the component is gone.
  const void* token = self.Get();
  engine::Ref<ShopController> ref = self;
  auto back = [ref](const ModeActions& a) {
    if (ref && a.back) ref->Back();
  };
  while (self) {
    // A machine skips the question and keeps this choice.
    int choice = kBuy;
    if (self->isMerchant) {
      // The question is a dialogue: the dialogue reads the keys while it is on top.
      self->state = ShopState::Menu;
      gc->EnterMode(GameState::Dialog, token);
      engine::CoOf<int> asked = gc->hooks.dialogue.showDialogText(kAssist, {"Buy", "Sell", "Quit"});
      // A dialogue that ends without an answer counts as quitting.
      choice = (co_await asked).value_or(kQuit);
      // The component can be destroyed during a wait, so the reference is tested after each one
      // before it is used.
      if (!self) break;
    }
    if (choice != kBuy && choice != kSell) break;
    gc->EnterMode(GameState::Shop, token, back);
    // A vending machine's list comes with no dialogue to take the world's controls away.
    gc->SetMoveButtons(false);
    gc->hooks.ui.showActionButtons(false);
    self->OpenList(choice == kSell);
    auto closed = [self] { return !self || !self->ListOpen(); };
    co_await engine::WaitUntil(closed);
    // A machine's visit is its single list; a merchant goes back to the question.
    if (!self || !self->isMerchant) break;
  }
  if (self) {
    self->state = ShopState::None;
    self->visiting_ = false;
    self->selling_ = false;
    self->Refresh();
  }
  // The controller is looked up afresh, since the one found at the start may have gone during the
  // waits.
  if (GameController* after = GameController::Instance) after->LeaveMode(token);
}

void ShopController::OpenList(bool selling) {
  selling_ = selling;
  state = selling ? ShopState::Selling : ShopState::Buying;
  selector = {};
  top_ = 0;
  focusedRow = 0;
  infoText = selling ? "Pick an item to sell." : "Pick an item to buy.";
  // PickEntry measures from here: a list opened at frame 100 ignores picks up to frame 102 and
  // takes them from 103.
  openedFrame_ = engine().time().frameCount;
  panel.Refresh(*this, true);
}

const ItemSlot* ShopController::BagSlot(int index) const {
  const Inventory* b = bag.Get();
  // Gives null for a missing bag or an index out of range. The slot belongs to the bag, so the
  // pointer must not be kept across a change to it.
  if (!b || index < 0 || index >= static_cast<int>(b->slots().size())) return nullptr;
  return b->slots()[static_cast<size_t>(index)].get();
}

int ShopController::EntryCount() const {
  if (!selling_) return static_cast<int>(goods.size());
  const Inventory* b = bag.Get();
  return b ? static_cast<int>(b->slots().size()) : 0;
}

const ItemBase* ShopController::EntryItem(int index) const {
  if (selling_) {
    const ItemSlot* s = BagSlot(index);
    return s ? s->item : nullptr;
  }
  if (index < 0 || index >= static_cast<int>(goods.size())) return nullptr;
  return goods[static_cast<size_t>(index)];
}

int ShopController::EntryPrice(int index) const {
  const ItemBase* item = EntryItem(index);
  if (!item) return 0;
  return selling_ ? TradeRules::SellUnit(item->price) : item->price;
}

int ShopController::EntryHeld(int index) const {
  // The bag is searched by item, so the same lookup serves goods that are not bag entries.
  const ItemBase* item = EntryItem(index);
  const Inventory* b = bag.Get();
  const ItemSlot* s = item && b ? b->GetItemSlot(*item) : nullptr;
  return s ? s->quantity : 0;
}

// The bag's room is checked before the selector opens, so a purchase never takes money for
// items that cannot be carried.
void ShopController::PickEntry(int index) {
  // Busy is refused too, so a second pick cannot replace the item under an open selector.
  if (state != ShopState::Buying && state != ShopState::Selling) return;
  if (engine().time().frameCount - openedFrame_ < kSettleFrames) return;
  const ItemBase* item = EntryItem(index);
  Inventory* b = bag.Get();
  if (!item || !b) return;
  if (!selling_) {
    const int room = b->RoomFor(*item);
    if (room <= 0) {
      infoText = ItemSystem::kNoRoom;
      Refresh();
      return;
    }
    // Room for 30 gives a maximum of 30, and room for 250 is cut to 100.
    selector = {true, 1, std::min(TradeRules::kMaxBuyCount, room), item->price};
    infoText.assign("How many ").append(item->itemName).append(" to buy?");
  } else {
    if (!TradeRules::CanSell(*item)) {
      infoText = kCantSell;
      Refresh();
      return;
    }
    selector = {true, 1, std::max(1, EntryHeld(index)), TradeRules::SellUnit(item->price)};
    infoText.assign("How many ").append(item->itemName).append(" to sell?");
  }
  // The index finds the slot again at the sale, and the item proves that the slot still holds what
  // was picked.
  picked_ = index;
  pickedItem_ = item;
  state = ShopState::Busy;
  panel.Refresh(*this, true);
}

void ShopController::ChangeCount(int delta) {
  if (!selector.open) return;
  // The count stops at the ends: at 5 of 5 a further +1 stays 5. The maximum is at least 1, which
  // clamp needs.
  selector.count = std::clamp(selector.count + delta, 1, selector.max);
  Refresh();
}

void ShopController::ConfirmSelector() {
  if (!selector.open) return;
  if (selling_)
    Sell();
  else
    Buy();
  // The selector closes whether or not the trade went through, and the info line set by Buy or
  // Sell tells which.
  EndSelector();
}

void ShopController::CancelSelector() {
  if (!selector.open) return;
  // This reads the picked item, so it has to come before EndSelector clears it.
  infoText.assign(pickedItem_ ? std::string_view(pickedItem_->description) : std::string_view());
  EndSelector();
}

void ShopController::EndSelector() {
  selector.open = false;
  picked_ = -1;
  pickedItem_ = nullptr;
  if (state == ShopState::Busy) state = selling_ ? ShopState::Selling : ShopState::Buying;
  // A sale can empty the last page. With 13 entries the last page starts at 12; once 12 are left,
  // 11 / 6 * 6 moves the top back to 6.
  top_ = std::clamp(top_, 0, std::max(0, EntryCount() - 1) / ShopPanel::kRows * ShopPanel::kRows);
  // The focused row is held to the rows that page still has, and to 0 when the list is empty.
  focusedRow =
      std::clamp(focusedRow, 0, std::max(0, std::min(ShopPanel::kRows, EntryCount() - top_) - 1));
  panel.Refresh(*this, true);
}

void ShopController::Buy() {
  Inventory* b = bag.Get();
  Wallet* w = wallet.Get();
  if (!b || !w || !pickedItem_) return;
  const long long total = TradeRules::Total(selector.unit, selector.count);
  if (!w->HasMoney(total)) {
    infoText = kNoMoney;
    return;
  }
  // Money and room are both tested before anything changes, so a refusal leaves the wallet and the
  // bag as they were.
  if (b->RoomFor(*pickedItem_) < selector.count) {
    infoText = ItemSystem::kNoRoom;
    return;
  }
  b->AddItem(*pickedItem_, selector.count);
  w->TakeMoney(total);
  infoText = kThanks;
  engine().audio().PlayOneShot(kBuySound);
}

// A stack sold whole leaves the bag: no slot of nothing is kept, saved or used.
void ShopController::Sell() {
  Inventory* b = bag.Get();
  Wallet* w = wallet.Get();
  const ItemSlot* slot = BagSlot(picked_);
  if (!b || !w || !slot || slot->item != pickedItem_) return;
  // The stack may hold less than was chosen, and only what is there is paid for.
  const int count = std::min(selector.count, slot->quantity);
  const long long total = TradeRules::Total(selector.unit, count);
  // The text is made before the removal, after which the slot may no longer exist.
  infoText.assign("Turned over ").append(pickedItem_->itemName).append(" and received ");
  infoText.append(std::to_string(total)).append("!");
  b->RemoveItem(*slot, count);
  w->AddMoney(total);
  engine().audio().PlayOneShot(kSellSound);
}

void ShopController::CloseList() {
  if (!ListOpen()) return;
  selector.open = false;
  // This ends the wait in VisitCo, which then asks again or finishes the visit.
  state = ShopState::None;
  Refresh();
}

void ShopController::Back() {
  if (selector.open)
    CancelSelector();
  else
    CloseList();
}

void ShopController::PageBy(int pages) {
  if (!ListOpen() || selector.open) return;
  const int next = top_ + pages * ShopPanel::kRows;
  // With 13 entries, a step forward from 12 gives 18 and is refused, as is a step back from 0.
  if (next < 0 || next >= EntryCount()) return;
  top_ = next;
  focusedRow = 0;
  panel.Refresh(*this, true);
}

void ShopController::Refresh() {
  panel.Refresh(*this, false);
}

}  // namespace game

#include <memory>
#include <optional>
#include <string>

#include "BagFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/CoOf.h"
#include "game/core/DeathPack.h"
#include "game/core/PassOut.h"
#include "game/items/BattleItemUse.h"
#include "game/items/CountSelectorUI.h"
#include "game/items/IBattleItemUser.h"
#include "game/items/InvChest.h"
#include "game/items/ZephRingItem.h"

namespace {

using game::InventoryUIState;
using itemtest::BagFixture;

class ChestTest : public BagFixture {
 protected:
  // The new game's only chest is the first child of the chest parent. Its inventory is looked up
  // on each call, so no test holds on to it.
  game::Inventory& Chest() {
    engine::GameObject* o = items->chestParent->Child(0);
    return *o->GetComponent<game::Inventory>();
  }
  void Open(InventoryUIState state) { menu().OpenItemListForChests(Chest(), state, false); }
  void Move(const std::string& code, int n) {
    menu().ItemSelected(ButtonOf(code));
    menu().UseItemButton();  // the count selector
    ASSERT_TRUE(menu().countSelector->IsShown());
    // For a transfer the selector starts at 1, so n pieces take n - 1 steps up. The second press
    // of the use button then confirms the count.
    for (int i = 1; i < n; ++i) menu().countSelector->ChangeQuantity(true);
    menu().UseItemButton();
  }
};

TEST_F(ChestTest, TheNewGameHasAnEmptyChestInTheHouse) {
  EXPECT_EQ(items->GetAllChestsString(), "203,5,0*");
}

TEST_F(ChestTest, DepositAndWithdrawMoveTheChosenCount) {
  bag().AddItem(Item("a0"), 10);
  Open(InventoryUIState::Deposit);
  Move("a0", 4);
  EXPECT_EQ(Held("a0"), 6);
  EXPECT_EQ(LastNotice(), "Deposited 4 Wood into storage.");
  // The part before the star belongs to the chest and is the same as when it was empty; the slots
  // follow the star. Here 4 pieces of a0 lie at position 0 with no hot bar place.
  EXPECT_EQ(items->GetAllChestsString(), "203,5,0*a0,4,0,-1,1");
  menu().CloseInventory();
  Open(InventoryUIState::Withdraw);
  Move("a0", 4);
  EXPECT_EQ(Held("a0"), 10);
  EXPECT_EQ(LastNotice(), "Withdrew 4 Wood from storage.");
  EXPECT_FALSE(menu().IsOpen());  // an emptied chest closes the menu
}

TEST_F(ChestTest, TransfersRespectTheReceiversRoom) {
  // Items of one code share a slot, so 30 adds over 17 codes fill 17 slots. The next two loops add
  // 8 and 5 more kinds, which makes 30 and fills the chest.
  for (int i = 0; i < 30; ++i) Chest().AddItem(Item("a" + std::to_string(i % 17)), 1);
  ASSERT_EQ(Chest().slots().size(), 17u);
  for (int i = 0; i < 13; ++i) Chest().AddItem(Item("c" + std::to_string(i % 8)), 1);
  for (int i = 0; i < 5; ++i) Chest().AddItem(Item("i" + std::to_string(i)), 1);
  ASSERT_FALSE(Chest().HasEmptySpots());
  bag().AddItem(Item("s0"), 3);
  Open(InventoryUIState::Deposit);
  Move("s0", 1);
  EXPECT_EQ(Held("s0"), 3);
  EXPECT_EQ(LastNotice(), "No room in storage.");
  menu().CloseInventory();
  // The refused s0 still takes a place beside the six tools; these items use up the rest.
  for (int i = 0; i < 14; ++i) bag().AddItem(Item("f" + std::to_string(i % 10)), 1);
  for (int i = 0; i < 4; ++i) bag().AddItem(Item("e" + std::to_string(i)), 1);
  ASSERT_FALSE(bag().HasEmptySpots());
  Open(InventoryUIState::Withdraw);
  Move("i0", 1);
  EXPECT_EQ(LastNotice(), "You have no room for more items.");
  // A refused withdrawal must leave the piece in the chest.
  EXPECT_EQ(Chest().GetItemSlot(Item("i0"))->quantity, 1);
}

TEST_F(ChestTest, AChestThatHoldsItemsRefusesTheHammer) {
  Chest().AddItem(Item("a0"), 1);
  hotBar().HotBarSortClicked(1, false, nullptr);  // the hammer in hand
  game::InvChest* chest = items->chestParent->Child(0)->GetComponent<game::InvChest>();
  chest->StartCo(chest->Interact());
  h.Step();
  EXPECT_EQ(LastNotice(), "Empty the chest before breaking it.");
  EXPECT_EQ(chest->health, 3);
  // Emptying the chest lifts the refusal. Each hit then takes 1 of its 3 health, and the third
  // removes it.
  Chest().RemoveItem(*Chest().slots()[0], 1);
  for (int hit = 0; hit < 3; ++hit) {
    chest->StartCo(chest->Interact());
    h.Step();
  }
  // No record at all means the chest is gone; an empty one would still leave its part before the
  // star.
  EXPECT_EQ(items->GetAllChestsString(), "");
}

TEST_F(BagFixture, PassingOutPacksTheLostItems) {
  bag().AddItem(Item("p0"), 3);
  bag().AddItem(Item("a1"), 2);
  gc.StartDeathCo();
  h.StepSeconds(6);
  game::DeathPack* pack = gc.passOut().prevDeathPack.Get();
  ASSERT_NE(pack, nullptr);
  // The tools hold positions 0 to 5, so the two lost items were at 6 and 7, and the pack remembers
  // those places.
  EXPECT_EQ(pack->slotData, "p0,3,6,-1,1!a1,2,7,-1,1");
  EXPECT_EQ(bag().slots().size(), 6u);  // the tools stay
  EXPECT_EQ(pack->SlotCount(gc.hooks), 2);
  // The returned text is what did not fit, so an empty string means everything was taken.
  EXPECT_EQ(gc.hooks.inventory.takeAllIntoBag(pack->slotData), "");
  EXPECT_EQ(Held("p0"), 3);
}

// Parameters are taken by value because the coroutine outlives the call that starts it; references
// could dangle while it waits. The shared pointer carries the result out to the test.
engine::Co ChooseCo(engine::Ref<game::GameController> gc, std::string record,
                    std::shared_ptr<std::optional<std::string>> left) {
  engine::CoOf<std::string> choose = gc->hooks.inventory.chooseFromPack(std::move(record));
  *left = co_await choose;
}

TEST_F(ChestTest, ChoosingFromAPackGivesWhatStayedInIt) {
  auto left = std::make_shared<std::optional<std::string>>();
  items->StartCo(ChooseCo(engine::Ref<game::GameController>(gc), "a0,3,0,-1,1!p0,2,1,-1,1", left));
  h.Step();
  ASSERT_TRUE(menu().IsOpen());
  EXPECT_EQ(menu().state, InventoryUIState::Withdraw);
  Move("p0", 2);
  EXPECT_EQ(Held("p0"), 2);
  EXPECT_FALSE(left->has_value());  // still choosing
  menu().CloseInventory();
  // The result arrives only once the menu is closed and the waiting coroutine gets a frame to go
  // on.
  h.Step();
  EXPECT_EQ(*left, std::optional<std::string>("a0,3,0,-1,1"));
  const engine::GameObject* view = items->gameObject().FindChild("PackView");
  // A destroyed view may still be found among the children, so being marked as destroyed counts as
  // gone too.
  EXPECT_TRUE(!view || view->IsDestroyed());

  // Without a chest view nothing is shown and nothing is taken.
  items->inventoryMenu.Reset();
  *left = "unset";
  items->StartCo(ChooseCo(engine::Ref<game::GameController>(gc), "a0,3,0,-1,1", left));
  h.Step();
  EXPECT_FALSE(left->has_value());
  EXPECT_EQ(Held("a0"), 0);
}

TEST_F(BagFixture, TakingAllLeavesWhatDoesNotFit) {
  // Six tools and fourteen new kinds fill all 20 places. The two extra a0 join their stack, 1 + 2
  // = 3, while p0 would need a new slot and comes back as its unchanged record.
  for (int i = 0; i < 14; ++i) bag().AddItem(Item("a" + std::to_string(i)), 1);
  EXPECT_EQ(gc.hooks.inventory.takeAllIntoBag("a0,2,0,-1,1!p0,1,1,-1,1"), "p0,1,1,-1,1");
  EXPECT_EQ(Held("a0"), 3);
  EXPECT_EQ(LastNotice(), "You have no room for more items.");
}

// Records each call in order and does nothing else, so whatever changes in the bag was done by the
// menu.
struct FakeBattle : game::IBattleItemUser {
  game::Zephlet* target = nullptr;
  std::vector<std::string> heard;
  game::Zephlet* ItemTarget() override { return target; }
  void UsedItem(const game::ItemBase& item) override { heard.push_back("used " + item.itemCode); }
  void ThrowCard(const game::ZephRingItem& card) override {
    heard.push_back("throw " + card.itemCode);
  }
  void BagClosed() override { heard.push_back("closed"); }
};

TEST_F(BagFixture, InBattleTheBagHandsItemsToTheBattle) {
  FakeBattle battle;
  battle.target = &party[0];
  party[0].SetHP(1);
  bag().AddItem(Item("p0"), 1);
  bag().AddItem(Item("m4"), 2);
  bag().AddItem(Item("s0"), 1);
  struct Case {
    const char* code;
    bool used;
    const char* heard;
    const char* notice;
    // The menu itself takes the potion, so 0 are left, but it leaves the cards to the battle and
    // both remain.
    int left;
  } cases[] = {
      {"s0", false, "", "This item can't be used in battle.", 1},
      {"p0", true, "used p0", "", 0},
      // The battle uses the card up when it throws; this one never does.
      {"m4", true, "throw m4", "", 2},
  };
  for (const Case& c : cases) {
    battle.heard.clear();
    menu().OpenForBattle(battle);
    menu().ItemSelected(ButtonOf(c.code));
    // Cleared after the selection, so only a notice from the use itself is compared.
    notices.clear();
    menu().UseItemButton();
    // A used item closes the bag and a refused one leaves it open for another choice.
    EXPECT_EQ(menu().IsOpen(), !c.used) << c.code;
    EXPECT_EQ(battle.heard.empty() ? "" : battle.heard[0], c.heard) << c.code;
    EXPECT_EQ(LastNotice(), c.notice) << c.code;
    EXPECT_EQ(Held(c.code), c.left) << c.code;
    if (menu().IsOpen()) menu().CloseInventory();
  }
  // A potion with no effect keeps the bag open and the item.
  bag().AddItem(Item("p0"), 1);
  party[0].SetHP(party[0].MaxHP());
  menu().OpenForBattle(battle);
  menu().ItemSelected(ButtonOf("p0"));
  menu().UseItemButton();
  EXPECT_EQ(LastNotice(), "Item won't have any affect");
  EXPECT_EQ(Held("p0"), 1);
  menu().CloseInventory();
  // Closing the bag by hand has to reach the battle, which would otherwise go on waiting for an
  // item.
  EXPECT_EQ(battle.heard.back(), "closed");
}

}  // namespace

/*
 * Runs buying, selling and the shipping chest over the real item database, bag and wallet. A visit
 * is a coroutine on the scheduler: it opens a list, a picked entry opens the count selector, and
 * confirming moves money and items together. The fixture leaves a goods list open, so tests of
 * other visits close it first. Prices are read from the items, so the expected sums follow the
 * content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PartContext.h"
#include "game/items/CountSelectorUI.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSetup.h"
#include "game/items/ItemSystem.h"
#include "game/trade/ShippingChest.h"
#include "game/trade/ShopController.h"
#include "game/trade/TradeSetup.h"
#include "game/trade/Wallet.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletSaves.h"
#include "testkit/Harness.h"

namespace {

// The shipped items and a new game's bag, with the wallet and the shop over them; a vending
// visit (the goods list alone) is open on the seeds s0 and s5.
class ShopTest : public ::testing::Test {
 protected:
  ShopTest() : context(h.engine()) {
    // Content directory and party go into the context before InstallParts, since the parts are
    // built from it; the shop, the wallet and the item database are read only afterwards.
    context.contentDir = ZEPH_CONTENT_DIR;
    context.partyMembers = &party;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::InstallParts(context, {{"core", game::InstallCore},
                                             {"zephlets", game::InstallZephlets},
                                             {"item map objects", game::InstallItemMapObjects},
                                             {"trade map objects", game::InstallTradeMapObjects},
                                             {"world", game::InstallWorld},
                                             {"items", game::InstallItems},
                                             {"trade", game::InstallTrade}}))
        << context.error;
    game::SetUpNewGameCore(*context.controller);
    h.Step();
    shop = game::ShopController::i;
    wallet = game::Wallet::i;
    // A known sum, which the tests below take as their starting point.
    wallet->SetMoney(100);
    h.engine().scheduler().Start(shop->StartTrading({&Item("s0"), &Item("s5")}, false, ""));
    h.Step(3);  // the list takes no pick in the frames of the press that opened it
  }

  // Dereferences the lookup without a check, so the code has to exist in the database.
  const game::ItemBase& Item(const std::string& code) { return *context.itemDb->GetItemType(code); }
  game::Inventory& bag() { return *context.items->bag; }
  // An item that is not in the bag has no slot at all, which counts as 0 here.
  int Held(const std::string& code) {
    const game::ItemSlot* s = bag().GetItemSlot(Item(code));
    return s ? s->quantity : 0;
  }

  testkit::Harness h;
  std::vector<game::Zephlet> party;
  game::PartContext context;
  game::ShopController* shop = nullptr;
  game::Wallet* wallet = nullptr;
};

TEST_F(ShopTest, ACancelledSelectorBuysNothingAndTheNextPurchaseChargesOnce) {
  ASSERT_EQ(shop->state, game::ShopState::Buying);
  EXPECT_EQ(context.controller->state(), game::GameState::Shop);
  const int price = Item("s0").price;
  shop->PickEntry(0);
  EXPECT_TRUE(shop->selector.open);
  // The selector keeps the price of one piece and multiplies it by the count.
  EXPECT_EQ(shop->selector.unit, price);
  shop->CancelSelector();
  EXPECT_EQ(shop->state, game::ShopState::Buying);
  EXPECT_EQ(wallet->money(), 100);
  shop->PickEntry(0);
  // The count starts at 1, so adding 2 buys three, and the wallet pays 3 * price.
  shop->ChangeCount(2);
  shop->ConfirmSelector();
  shop->ConfirmSelector();  // already ended: nothing more
  EXPECT_FALSE(shop->selector.open);
  EXPECT_EQ(wallet->money(), 100 - 3 * price);
  EXPECT_EQ(Held("s0"), 3);
  EXPECT_EQ(shop->goods.size(), 2u);  // goods are never used up
}

TEST_F(ShopTest, NotEnoughMoneyBuysNothing) {
  // One coin short of two pieces. The first try asks for two and fails; the second asks for one
  // and leaves 2 * price - 1 - price = price - 1.
  wallet->SetMoney(Item("s0").price * 2 - 1);
  shop->PickEntry(0);
  shop->ChangeCount(1);
  shop->ConfirmSelector();
  EXPECT_EQ(shop->infoText, game::ShopController::kNoMoney);
  EXPECT_EQ(Held("s0"), 0);
  shop->PickEntry(0);
  shop->ConfirmSelector();  // exactly the price of one goes through
  EXPECT_EQ(wallet->money(), Item("s0").price - 1);
}

TEST_F(ShopTest, AFullBagIsRefusedBeforeAnyMoneyIsTaken) {
  // One piece each of different materials takes a new slot each time, until the bag is full. A bag
  // that began empty would stop the loop at once and be caught by the assertion below.
  for (int k = 0; !bag().slots().empty() && bag().HasEmptySpots(); ++k)
    bag().AddItem(*context.itemDb->Items(game::ItemDatabase::material)[static_cast<size_t>(k)], 1);
  ASSERT_FALSE(bag().HasEmptySpots());
  shop->PickEntry(0);
  // The refusal comes at the pick, before a count can be chosen, so there is nothing to confirm or
  // pay back.
  EXPECT_FALSE(shop->selector.open);
  EXPECT_EQ(shop->infoText, game::ItemSystem::kNoRoom);
  EXPECT_EQ(wallet->money(), 100);
}

// A merchant's visit answered Sell, then Quit: the list is the player's bag, a stack sold
// whole leaves it, and the visit ends once, back in free roam.
TEST_F(ShopTest, SellingAWholeStackRemovesItsSlot) {
  // The fixture's own visit has to be over before a second one can start.
  shop->CloseList();
  h.Step();
  ASSERT_FALSE(shop->InVisit());
  // The answers are handed out in order, one for each question. There are just two, so the visit
  // must not ask a third time, and the vector has to outlive it because the hook holds a
  // reference.
  std::vector<int> answers{1, 2};
  context.controller->hooks.dialogue.showDialogText =
      [&answers](std::string, std::vector<std::string>) -> engine::CoOf<int> {
    const int a = answers.front();
    answers.erase(answers.begin());
    co_return a;
  };
  bag().AddItem(Item("l0"), 3);
  h.engine().scheduler().Start(shop->StartTrading({&Item("s0")}, true, ""));
  h.Step(3);
  ASSERT_EQ(shop->state, game::ShopState::Selling);
  // The sell list follows the bag, where the starting axe comes first, so the row of the crop is
  // searched for and not assumed.
  int row = -1;
  for (int k = 0; k < shop->EntryCount(); ++k)
    if (shop->EntryItem(k) == &Item("l0")) row = k;
  ASSERT_GE(row, 0);
  EXPECT_EQ(shop->EntryPrice(row), Item("l0").price / 2);
  shop->PickEntry(row);
  // 1 + 5 would be 6; the selector stops at the 3 in the stack.
  shop->ChangeCount(5);  // held to the stack
  EXPECT_EQ(shop->selector.count, 3);
  shop->ConfirmSelector();
  EXPECT_EQ(Held("l0"), 0);
  EXPECT_EQ(bag().GetItemSlot(Item("l0")), nullptr);
  // The half is rounded down for one piece before it is multiplied: at a price of 5, three pieces
  // bring 3 * 2 = 6, not 7.
  EXPECT_EQ(wallet->money(), 100 + 3 * (Item("l0").price / 2));
  shop->PickEntry(0);  // the starting axe
  EXPECT_EQ(shop->infoText, game::ShopController::kCantSell);
  // Closing the list brings the question back, and the second answer, Quit, ends the visit.
  shop->CloseList();
  h.Step(2);
  EXPECT_FALSE(shop->InVisit());
  EXPECT_EQ(context.controller->state(), game::GameState::FreeRoam);
}

// The farm's chest through the bag menu: the starting axe is refused, the crops go in; the
// clock passing 19:30 sells them with a notice.
TEST_F(ShopTest, TheShippingChestTakesCropsAndTheyAreSoldAtHalfPastSeven) {
  shop->CloseList();
  std::vector<std::string> notices;
  // The notice arrives as a string_view, so its text is copied to be looked at after the call.
  context.controller->hooks.ui.localMessage = [&notices](std::string_view m) {
    notices.emplace_back(m);
  };
  bag().AddItem(Item("l0"), 10);
  game::ShippingChest& chest = h.engine().CreateObject("Chest").AddComponent<game::ShippingChest>();
  h.engine().scheduler().Start(chest.Interact());
  h.Step();
  game::InventoryUI& menu = *context.items->inventoryMenu;
  ASSERT_TRUE(menu.IsOpen());
  menu.ItemSelected(0);  // the axe
  menu.UseItemButton();
  // Where a count is asked for, the same button has to be pressed again to confirm it.
  if (menu.countSelector && menu.countSelector->IsShown()) menu.UseItemButton();
  EXPECT_EQ(notices.back(), game::ShippingChest::kRefusal);
  EXPECT_TRUE(context.items->shippingChest->slots().empty());
  for (int k = 0; k < static_cast<int>(menu.invItemButtons.size()); ++k) {
    // A button beyond the bag's contents can have no slot, so the pointer is tested before the
    // item.
    const game::ItemSlot* s = menu.invItemButtons[static_cast<size_t>(k)].itemSlot;
    if (s && s->item == &Item("l0")) menu.ItemSelected(k);
  }
  // The first press opens the count selector, the second one below confirms the 10 set in between.
  menu.UseItemButton();
  menu.countSelector->currCount = 10;
  menu.UseItemButton();
  ASSERT_EQ(context.items->shippingChest->slots().size(), 1u);
  menu.CloseInventory();
  h.Step(2);
  EXPECT_EQ(context.controller->state(), game::GameState::FreeRoam);
  const int before = wallet->money();
  // Five game minutes before the sale; the 12 seconds that follow have to be long enough for the
  // clock to pass it.
  context.controller->clock.gameTime = {19, 25};
  h.StepSeconds(12);
  // The quarter is taken from the whole slot and not piece by piece: ten at a price of 10 give 100
  // / 4 = 25, where single quarters would give 20.
  EXPECT_EQ(wallet->money(), before + 10 * Item("l0").price / 4);
  EXPECT_TRUE(context.items->shippingChest->slots().empty());
  EXPECT_NE(notices.back().find("sold for"), std::string::npos);
}

TEST(ShippingSale, EverySlotIsSoldAndTheChestEmptied) {
  game::Inventory chest;
  game::Wallet wallet;
  game::ItemBase cheap, crop;
  cheap.price = 3;
  crop.price = 10;
  chest.AddItem(cheap, 1);
  chest.AddItem(crop, 10);
  // The cheap slot is worth 3 / 4, which rounds to 0 and is raised to 1; the crop brings 100 / 4 =
  // 25, together 26.
  EXPECT_EQ(game::SellAllChestItems(chest, wallet), 26);
  EXPECT_EQ(wallet.money(), 26);
  EXPECT_TRUE(chest.slots().empty());
}

}  // namespace

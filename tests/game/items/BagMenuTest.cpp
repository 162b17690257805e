/*
 * Plays the bag menu and hot bar of a new game through key taps and button calls, then checks
 * slots, menu state, the held item and notices. Acting on an item takes two steps: selecting its
 * grid button, then a call that works on the current selection, such as use, sort, discard or
 * place. A slot carries its grid position and its hot bar place as separate numbers, so moving one
 * leaves the other alone.
 */
#include "BagFixture.h"
#include "engine/input/Input.h"
#include "game/items/CountSelectorUI.h"

namespace {

using game::GameState;
using game::InventoryUIState;
using itemtest::BagFixture;

TEST_F(BagFixture, TabOpensTheBagOnItsFirstItemAndEscapeCloses) {
  h.Tap(engine::Key::Tab);
  h.Step();
  EXPECT_EQ(gc.state(), GameState::InvStorage);
  ASSERT_TRUE(menu().IsOpen());
  EXPECT_EQ(menu().currSlotIndex, 0);
  EXPECT_EQ(menu().currSlot()->item, &Item("t0"));
  h.Tap(engine::Key::Escape);
  h.Step();
  EXPECT_FALSE(menu().IsOpen());
  EXPECT_EQ(gc.state(), GameState::FreeRoam);
  // Tab again opens; Tab in the bag closes it.
  h.Tap(engine::Key::Tab);
  h.Step();
  h.Tap(engine::Key::Tab);
  h.Step();
  EXPECT_FALSE(menu().IsOpen());
}

TEST_F(BagFixture, APotionHealsTheHurtMonsterAndIsUsedUp) {
  bag().AddItem(Item("p0"), 2);
  game::Zephlet& mon = party[0];
  mon.SetHP(1);
  OpenBag();
  menu().ItemSelected(ButtonOf("p0"));
  // Choice 0 aims the item at the monster, choice 1 at the player.
  menu().InvChoiceButtons(0);
  // The potion restores 20, so 1 HP becomes 21 unless the monster's maximum is lower.
  EXPECT_EQ(mon.HP(), std::min(21, mon.MaxHP()));
  EXPECT_EQ(Held("p0"), 1);
  EXPECT_EQ(LastNotice(), "The player used Tonic");
  mon.SetHP(mon.MaxHP());
  // No new selection is needed, since one potion is left in the chosen slot. At full HP the use is
  // refused and that potion stays.
  menu().InvChoiceButtons(0);
  EXPECT_EQ(Held("p0"), 1);
  EXPECT_EQ(LastNotice(), "Item won't have any affect");
}

TEST_F(BagFixture, ItemsForOneSideOfBattleSaySo) {
  bag().AddItem(Item("m4"), 1);  // a catching card
  bag().AddItem(Item("f0"), 1);  // food
  OpenBag();
  menu().ItemSelected(ButtonOf("m4"));
  menu().InvChoiceButtons(0);
  EXPECT_EQ(LastNotice(), "This item can't be used outside battle.");
  EXPECT_EQ(Held("m4"), 1);
  menu().ItemSelected(ButtonOf("t0"));
  menu().InvChoiceButtons(1);
  EXPECT_EQ(LastNotice(), "You can't give this item to the player");
  menu().ItemSelected(ButtonOf("f0"));
  menu().InvChoiceButtons(1);
  EXPECT_EQ(Held("f0"), 0);
  EXPECT_FALSE(menu().IsOpen());
}

TEST_F(BagFixture, HoldingAButtonTwentyFramesStartsSorting) {
  OpenBag();
  // 19 frames must fall short and 20 must be enough. The short press comes first because a started
  // sort would still be on in the next round.
  for (int frames : {19, 20}) {
    menu().ItemPressedDown(0);
    h.Step(frames);
    menu().ItemPressedUp(0);
    EXPECT_EQ(menu().state == InventoryUIState::Sort, frames == 20) << frames;
  }
}

TEST_F(BagFixture, SortingMovesASlotOnlyToAnOpenPosition) {
  OpenBag();
  menu().ItemSelected(ButtonOf("t2"));
  menu().SortButton();
  menu().ItemSelected(25);  // a locked position: nothing happens
  EXPECT_EQ(menu().state, InventoryUIState::Sort);
  menu().ItemSelected(0);  // swaps with the axe
  EXPECT_EQ(menu().state, InventoryUIState::ItemSelect);
  // The two tools trade grid positions 2 and 0; neither is pushed further along.
  EXPECT_EQ(bag().GetItemSlot(Item("t2"))->invSlotID, 0);
  EXPECT_EQ(bag().GetItemSlot(Item("t0"))->invSlotID, 2);
  EXPECT_EQ(ButtonOf("t2"), 0);
}

TEST_F(BagFixture, AnUnplacedSlotTakesAFreeButton) {
  // A position of -1 means the slot has no place yet. The six starting tools hold positions 0 to
  // 5, so the menu shows this one on button 6.
  bag().Append(game::ItemSlot(&Item("a3"), 4, -1, -1, 1));
  OpenBag();
  EXPECT_EQ(ButtonOf("a3"), 6);
}

TEST_F(BagFixture, HotBarPlacesPickAndEmptyTheHand) {
  // The tools start on hot bar places too, so place 1 puts t1 in the hand.
  hotBar().HotBarSortClicked(1, false, nullptr);
  EXPECT_EQ(items->HeldItem(), &Item("t1"));
  hotBar().HotBarSortClicked(1, false, nullptr);  // the same place again: empty hand
  EXPECT_EQ(items->HeldItem(), nullptr);
  hotBar().HotBarSortClicked(7, false, nullptr);  // an empty place
  EXPECT_EQ(hotBar().Selection(), -1);
  // With the bag open the chosen slot goes onto the place.
  bag().AddItem(Item("s0"), 5);
  OpenBag();
  menu().ItemSelected(ButtonOf("s0"));
  menu().HotBarClicked(1);
  EXPECT_EQ(hotBar().SlotOnPlace(1)->item, &Item("s0"));
  // The hammer loses only its hot bar place; its slot is still in the bag.
  EXPECT_EQ(bag().GetItemSlot(Item("t1"))->hotbarSlotID, -1);
}

TEST_F(BagFixture, DiscardingTheHeldSlotEmptiesTheHand) {
  bag().AddItem(Item("s0"), 5).hotbarSlotID = 6;
  hotBar().HotBarSortClicked(6, false, nullptr);
  ASSERT_EQ(items->HeldItem(), &Item("s0"));
  OpenBag();
  menu().ItemSelected(ButtonOf("s0"));
  menu().TrashButton();
  ASSERT_TRUE(menu().countSelector->IsShown());
  // Discarding starts at the whole stack, so one step down throws away 4 of 5 and leaves 1.
  EXPECT_EQ(menu().countSelector->currCount, 5);
  menu().countSelector->ChangeQuantity(false);
  menu().CountSelected();
  EXPECT_EQ(Held("s0"), 1);
  menu().ItemSelected(ButtonOf("s0"));
  menu().TrashButton();
  menu().CountSelected();
  EXPECT_EQ(Held("s0"), 0);
  // The last piece takes the slot with it, so the hand and the hot bar place both have to let go
  // of it.
  EXPECT_EQ(items->HeldItem(), nullptr);
  EXPECT_EQ(hotBar().hotBarItems[6].currSlot, nullptr);
}

}  // namespace

/*
 * Checks how an Inventory hands out slots, positions and counts, mostly over the small item
 * database in SmallDb. Tests fill it through AddItem or from a record through SetSlotData, then
 * look at the slots or at the record GetSlotData writes. A record entry starts with item code,
 * count, bag position and hot bar position, where -1 means none. An item code is a list's letter
 * and a zero-based index into that list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ItemTestSupport.h"
#include "game/items/Inventory.h"

namespace {

using game::Inventory;
using itemtest::SmallDb;

TEST(Inventory, NewItemTakesTheLowestFreePosition) {
  SmallDb s;
  Inventory inv;
  inv.SetSlotData("a0,1,0,-1,1!a1,1,1,-1,1!a3,1,3,-1,1", s.db, nullptr);
  // Positions 0, 1 and 3 are taken, so p0 fills the gap at 2 and p1 goes on to 4. Taking the
  // number of slots as the position would give 3, which a3 holds.
  EXPECT_EQ(inv.AddItem(s.Item("p0"), 2).invSlotID, 2);
  EXPECT_EQ(inv.AddItem(s.Item("p1"), 1).invSlotID, 4);
  // An item already held keeps its slot and position.
  game::ItemSlot& again = inv.AddItem(s.Item("a3"), 5);
  EXPECT_EQ(again.invSlotID, 3);
  EXPECT_EQ(again.quantity, 6);
  EXPECT_EQ(inv.slots().size(), 5u);
}

TEST(Inventory, AllPositionsTakenGivesMinusOne) {
  SmallDb s;
  Inventory inv;
  for (int i = 0; i < 30; ++i) inv.AddItem(s.Filler(i), 1);
  EXPECT_EQ(inv.GetNextFreeSlot(), -1);
  // AddItem does not refuse the 31st item: it gets a slot with no position, so a caller that needs
  // one has to ask first.
  EXPECT_EQ(inv.AddItem(s.Filler(30), 1).invSlotID, -1);
}

TEST(Inventory, CapacityOfTheBagAndOfOthers) {
  SmallDb s;
  Inventory bag;
  bag.isPlayerInv = true;
  Inventory chest;
  for (int i = 0; i < 20; ++i) {
    bag.AddItem(s.Filler(i), 1);
    chest.AddItem(s.Filler(i), 1);
  }
  // isPlayerInv is what lowers the limit to 20, as the chest with the same 20 items still has
  // room. GetNextFreeSlot ignores that limit. A full bag still takes more of an item it already
  // holds.
  EXPECT_FALSE(bag.HasEmptySpots());
  EXPECT_EQ(bag.GetNextFreeSlot(), 20);  // positions 20..29 exist, shown locked
  EXPECT_TRUE(bag.CanTake(s.Filler(3)));
  EXPECT_FALSE(bag.CanTake(s.Filler(25)));
  EXPECT_TRUE(chest.HasEmptySpots());
}

TEST(Inventory, NegativeAddKeepsTheSlotAndUseRemovesIt) {
  SmallDb s;
  Inventory inv;
  inv.AddItem(s.Item("p0"), 1);
  // 1 - 1 leaves a slot with quantity 0, so a slot that exists does not prove that the item is
  // held.
  inv.AddItem(s.Item("p0"), -1);
  ASSERT_EQ(inv.slots().size(), 1u);
  EXPECT_EQ(inv.slots()[0]->quantity, 0);
  inv.UseItem(s.Item("p0"), 1);
  EXPECT_TRUE(inv.slots().empty());
}

TEST(Inventory, ToolsAreNeverUsedUp) {
  SmallDb s;
  Inventory inv;
  inv.AddItem(s.Item("t0"), 1);
  // This overload looks the item up and spares tools; UseItemSlot below works on the slot and
  // makes no such exception.
  inv.UseItem(s.Item("t0"), 1);
  EXPECT_EQ(inv.slots()[0]->quantity, 1);
  // A build cost takes them regardless.
  inv.UseItemSlot(*inv.slots()[0], 1);
  EXPECT_TRUE(inv.slots().empty());
}

TEST(Inventory, UseWithoutEffectChangesNothing) {
  SmallDb s;
  Inventory inv;
  inv.AddItem(s.Item("p0"), 2);
  // The null result goes with an unspent item, so a caller can tell that nothing happened.
  EXPECT_EQ(inv.UseItem(*inv.slots()[0], nullptr), nullptr);
  EXPECT_EQ(inv.slots()[0]->quantity, 2);
}

TEST(Inventory, RemovalsTellTheHotBar) {
  SmallDb s;
  Inventory inv;
  int told = 0;
  inv.onSlotsChanged = [&told] { ++told; };
  game::ItemSlot& slot = inv.AddItem(s.Item("a0"), 3);
  inv.RemoveItem(slot, 1);
  // The callback was set before AddItem, so this is one call for the add and the partial removal
  // together.
  EXPECT_EQ(told, 1);
  inv.RemoveSlot(*inv.slots()[0]);
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(inv.slots().empty());
}

TEST(Inventory, DeathKeepsOnlyToolsInOrder) {
  SmallDb s;
  Inventory inv;
  inv.SetSlotData("p0,1,0,-1,1!t1,1,1,-1,1!a0,4,2,-1,1!t0,1,3,0,1", s.db, nullptr);
  EXPECT_EQ(inv.NonToolSlotCount(), 2);
  inv.ClearSlotsButTools();
  // The tools keep their positions 1 and 3 and their record order; the gaps left by p0 and a0 are
  // not closed up.
  EXPECT_EQ(inv.GetSlotData(false), "t1,1,1,-1,1!t0,1,3,0,1");
}

// Upgrades of one tool held side by side, in any order: the highest level is the one used.
TEST(Inventory, TheBestToolOfAKindIsTheOneUsed) {
  game::ItemDatabase db;
  std::vector<std::unique_ptr<game::ItemBase>> tools;
  for (auto [name, level] :
       {std::pair{"Hammer", 0}, std::pair{"Iron Hammer", 2}, std::pair{"Copper Hammer", 1}}) {
    auto t = itemtest::Make<game::ToolBase>(name, game::ItemType::Tool);
    static_cast<game::ToolBase&>(*t).toolType = game::ToolType::Hammer;
    static_cast<game::ToolBase&>(*t).toolLevel = level;
    tools.push_back(std::move(t));
  }
  // List order gives the codes: t0 is level 0, t1 level 2 and t2 level 1. The best tool is thus
  // neither the first nor the last code, and the records below place it second, first and last.
  db.SetList(game::ItemDatabase::tools, std::move(tools));
  for (const char* record :
       {"t0,1,0,-1,1!t1,1,1,-1,1!t2,1,2,-1,1", "t1,1,0,-1,1!t2,1,1,-1,1!t0,1,2,-1,1",
        "t2,1,0,-1,1!t0,1,1,-1,1!t1,1,2,-1,1"}) {
    Inventory inv;
    inv.SetSlotData(record, db, nullptr);
    ASSERT_NE(inv.GetToolSlot(game::ToolType::Hammer), nullptr) << record;
    EXPECT_EQ(inv.GetToolSlot(game::ToolType::Hammer)->item->itemName, "Iron Hammer") << record;
  }
}

TEST(Inventory, FirstSlotCategoriesAndTools) {
  SmallDb s;
  Inventory inv;
  inv.SetSlotData("p0,1,4,-1,1!t1,1,2,-1,1!m0,4,2,-1,1!a0,1,0,-1,1", s.db, nullptr);
  // The lowest position decides, not the order of entries: a0 comes last in the record but sits at
  // 0.
  EXPECT_EQ(inv.GetFirstSlot()->item, &s.Item("a0"));
  EXPECT_EQ(inv.GetToolSlot(game::ToolType::Hammer)->item, &s.Item("t1"));
  EXPECT_EQ(inv.GetToolSlot(game::ToolType::Axe), nullptr);
  EXPECT_EQ(inv.GetItemsOfCategory(game::ItemCategory::Items).size(), 1u);
  EXPECT_EQ(inv.GetItemsOfCategory(game::ItemCategory::CIMs).size(), 1u);
  EXPECT_EQ(inv.GetItemsOfCategory(game::ItemCategory::Misc).size(), 1u);
  EXPECT_EQ(inv.GetItemsOfType(game::ItemType::Tool).size(), 1u);
}

TEST(Inventory, ADoubledRecordEntryJoinsItsFirstSlot) {
  SmallDb s;
  Inventory inv;
  inv.SetSlotData("a0,2,0,-1,1!a0,3,5,-1,1", s.db, nullptr);
  // The counts add up, 2 + 3 = 5, and the first entry's position 0 stays; the second entry's 5 is
  // dropped.
  EXPECT_EQ(inv.GetSlotData(false), "a0,5,0,-1,1");
}

TEST(ItemDatabase, CodesNameListAndIndex) {
  SmallDb s;
  EXPECT_EQ(s.Item("p0").itemName, "Tonic");
  EXPECT_EQ(s.Item("t1").itemCode, "t1");
  EXPECT_EQ(s.Item("a39").itemID, 39);
  // Covers a missing index, one past the list, a negative one and trailing characters: each gives
  // null, not the nearest item.
  for (const char* none : {"", "p", "p2", "x0", "p-1", "t01x", "q0"})
    EXPECT_EQ(s.db.GetItemType(none), nullptr) << none;
  // The name lookup ignores case: the item is called "Tonic".
  EXPECT_EQ(s.db.FindByName("tonic"), &s.Item("p0"));
}

}  // namespace

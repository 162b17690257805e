/*
 * Checks the save text of inventories and chests, and what loading does with bad entries. A slot
 * record parts its entries with '!' and each has five comma-separated fields; most tests pass it
 * through an Inventory. A chests record parts chests with '#', and in each a '*' divides position
 * and colour from the slot record, which Read hands on as plain text. Bad entries are dropped one
 * at a time and logged if a log is given.
 */
#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "game/items/ChestsRecord.h"
#include "game/items/Inventory.h"
#include "game/items/SlotRecord.h"

namespace {

using game::Inventory;
using itemtest::SmallDb;

// Passing false keeps the tools in the output. Entries come back in record order, not sorted by
// position, which the byte-for-byte comparison relies on.
std::string RoundTrip(const std::string& record, const SmallDb& s) {
  Inventory inv;
  inv.SetSlotData(record, s.db, nullptr);
  return inv.GetSlotData(false);
}

TEST(SlotRecord, RoundTripsByteForByte) {
  SmallDb s;
  for (const char* record :
       {"t0,1,0,0,1!p0,3,2,-1,1", "", "a2,10,0,-1,1", "p1,9999,29,4,7!t1,1,-1,-1,1!a39,5,3,2,0"}) {
    EXPECT_EQ(RoundTrip(record, s), record);
  }
}

// A slot never holds more than ItemSlot::kMaxCount, however the count arrives: a record,
// a record naming the item twice, or adds that would pass the int's range.
TEST(SlotRecord, CountsAreHeldToTheSlotMaximum) {
  SmallDb s;
  const std::string most = std::to_string(game::ItemSlot::kMaxCount);
  struct Case {
    const char* record;
    std::string expected;
  } cases[] = {
      {"p1,2147483647,29,4,7", "p1," + most + ",29,4,7"},
      {"p1,10000,0,-1,1", "p1," + most + ",0,-1,1"},
      {"p1,2147483647,0,-1,1!p1,2147483647,1,-1,1", "p1," + most + ",0,-1,1"},
      {"p1,9000,0,-1,1!p1,1000,1,-1,1", "p1," + most + ",0,-1,1"},
      {"p1,5,0,-1,1!p1,6,1,-1,1", "p1,11,0,-1,1"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTrip(c.record, s), c.expected) << c.record;

  Inventory inv;
  inv.AddItem(s.Item("p1"), 2147483647);
  // Starting from the maximum, one more changes nothing, and the huge negative add stops at 0. A
  // negative add of an item not yet held makes a slot with 0, not -5.
  EXPECT_EQ(inv.AddItem(s.Item("p1"), 1).quantity, game::ItemSlot::kMaxCount);
  EXPECT_EQ(inv.AddItem(s.Item("p1"), -2147483647).quantity, 0);
  EXPECT_EQ(inv.AddItem(s.Item("p0"), -5).quantity, 0);

  // What a slot can still take: a move between inventories takes no more than that.
  Inventory room;
  // An item that is not held has the whole maximum as room.
  EXPECT_EQ(room.RoomFor(s.Item("p1")), game::ItemSlot::kMaxCount);
  room.AddItem(s.Item("p1"), game::ItemSlot::kMaxCount - 4);
  EXPECT_EQ(room.RoomFor(s.Item("p1")), 4);
  room.AddItem(s.Item("p1"), 4);
  EXPECT_EQ(room.RoomFor(s.Item("p1")), 0);
}

TEST(SlotRecord, WritesTheAxeAndPotionExample) {
  SmallDb s;
  Inventory inv;
  inv.AddItem(s.Item("t0"), 1).hotbarSlotID = 0;
  inv.AddItem(s.Item("a0"), 1);
  inv.AddItem(s.Item("p0"), 3);
  // Taking the only a0 removes its slot, but p0 stays at position 2 and does not move up to 1.
  inv.RemoveItem(*inv.GetItemSlot(s.Item("a0")), 1);
  EXPECT_EQ(inv.GetSlotData(false), "t0,1,0,0,1!p0,3,2,-1,1");
}

TEST(SlotRecord, SkipToolsLeavesNoStraySeparator) {
  SmallDb s;
  Inventory inv;
  inv.SetSlotData("p0,3,2,-1,1!t0,1,0,0,1", s.db, nullptr);
  // The separator belongs between written entries: added for each slot, the skipped t0 would leave
  // a '!' at the end.
  EXPECT_EQ(inv.GetSlotData(true), "p0,3,2,-1,1");
  // A second SetSlotData replaces the contents; were p0 still there, the result would not be
  // empty.
  inv.SetSlotData("t0,1,0,0,1!t1,1,1,-1,1", s.db, nullptr);
  EXPECT_EQ(inv.GetSlotData(true), "");
}

// Each bad entry goes alone, logged; the good ones around it load.
TEST(SlotRecord, BadEntriesAreSkippedOneByOne) {
  SmallDb s;
  struct Case {
    const char* bad;
    const char* why;
  } cases[] = {
      {"p0,3", "2 of its 5 fields"},      {"", "1 of its 5 fields"},
      {"z9,1,1,-1,1", "names no item"},   {"p9,1,1,-1,1", "names no item"},
      {"p1,x,1,-1,1", "field 2"},         {"p1,0,1,-1,1", "holds no items"},
      {"p1,-4,1,-1,1", "holds no items"}, {"p1,2,1,-1", "4 of its 5 fields"},
  };
  for (const Case& c : cases) {
    itemtest::LogLines log;
    Inventory inv;
    inv.SetSlotData(std::string("t0,1,0,0,1!") + c.bad + "!a0,2,1,-1,1", s.db, &log.log);
    EXPECT_EQ(inv.GetSlotData(false), "t0,1,0,0,1!a0,2,1,-1,1") << c.bad;
    ASSERT_EQ(log.lines.size(), 1u) << c.bad;
    EXPECT_NE(log.lines[0].find(c.why), std::string::npos) << log.lines[0];
  }
}

TEST(SlotRecord, CountsOnlyEntriesThatLoad) {
  SmallDb s;
  EXPECT_EQ(game::SlotRecord::Count("", s.db), 0);
  // Count applies the loading rules: "p0,3" lacks fields and is left out.
  EXPECT_EQ(game::SlotRecord::Count("t0,1,0,0,1!p0,3", s.db), 1);
  EXPECT_EQ(game::SlotRecord::Count("p0,3,2,-1,1!a1,1,0,-1,1", s.db), 2);
}

TEST(ChestsRecord, RoundTripsTheExample) {
  const std::string text = "12,-4,0*a2,10,0,-1,1#15,-4,0*";
  const auto chests = game::ChestsRecord::Read(text, nullptr);
  ASSERT_EQ(chests.size(), 2u);
  EXPECT_EQ(chests[0].x, 12);
  EXPECT_EQ(chests[0].y, -4);
  EXPECT_EQ(chests[0].slots, "a2,10,0,-1,1");
  // An empty chest keeps its '*' with nothing after it, so it is still written and read as a
  // chest.
  EXPECT_EQ(chests[1].slots, "");
  EXPECT_EQ(game::ChestsRecord::Write(chests), text);
  EXPECT_TRUE(game::ChestsRecord::Read("", nullptr).empty());
}

TEST(ChestsRecord, EntriesWithoutAPositionAreSkipped) {
  itemtest::LogLines log;
  const auto chests =
      game::ChestsRecord::Read("12,-4*a2,10,0,-1,1#nope#x,1,0*#15,-4,3*p0,1,0,-1,1", &log.log);
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_EQ(chests[0].color, 3);
  EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace

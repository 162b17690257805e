/*
 * Checks the text record that keeps each townsperson's friendship and used flag. Write walks a
 * holder by parent and child and joins the values; Read splits the text and puts the values back
 * through the same interface. Town is a holder in memory, and the log's messages are collected for
 * checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/NpcRecord.h"

namespace {

using game::NpcRecord;
using game::NpcSaveData;

// Parents of townspeople, as the townspeople manager lists them.
struct Town : game::NpcRecordHolder {
  // Indexed by parent, then child; parents may have different numbers of children.
  std::vector<std::vector<NpcSaveData>> people;
  int ParentCount() const override { return static_cast<int>(people.size()); }
  int ChildCount(int p) const override { return static_cast<int>(people[p].size()); }
  NpcSaveData Get(int p, int c) const override { return people[p][c]; }
  void Set(int p, int c, const NpcSaveData& d) override { people[p][c] = d; }
};

struct NpcRecordTest : testing::Test {
  NpcRecordTest() {
    log.AddListener([this](const engine::LogEntry& e) { lines.push_back(e.message); });
  }
  engine::Log log;
  std::vector<std::string> lines;
};

TEST_F(NpcRecordTest, GroupsAndRecordsJoinAsStored) {
  Town town;
  // The first parent gives 12,1 and the second gives 3,0!0,0. A # joins parents, a ! joins
  // children, and a comma parts friendship from the flag, written as 1 or 0.
  town.people = {{{12, true}}, {{3, false}, {0, false}}};
  EXPECT_EQ(NpcRecord::Write(town), "12,1#3,0!0,0");
  Town empty;
  EXPECT_EQ(NpcRecord::Write(empty), "");
}

TEST_F(NpcRecordTest, ARecordReadsBackIntoItsTownsperson) {
  Town town;
  town.people = {{{0, false}}, {{0, false}, {0, false}}};
  ASSERT_TRUE(NpcRecord::Read("12,1#3,0!7,0", town, log));
  EXPECT_EQ(town.people[0][0].friendship, 12);
  EXPECT_TRUE(town.people[0][0].used);
  EXPECT_EQ(town.people[1][1].friendship, 7);
  EXPECT_FALSE(town.people[1][1].used);
  EXPECT_EQ(NpcRecord::Write(town), "12,1#3,0!7,0");
}

// Townspeople added since the save keep their state: a later parent, a later child.
TEST_F(NpcRecordTest, TownspeopleAddedSinceTheSaveKeepTheirState) {
  Town town;
  town.people = {{{0, false}, {9, true}}, {{5, true}}};
  // The text covers only the first child of the first parent. The other child and the second
  // parent keep their values, and one message is logged for both.
  ASSERT_TRUE(NpcRecord::Read("4,0", town, log));
  EXPECT_EQ(town.people[0][0].friendship, 4);
  EXPECT_EQ(town.people[0][1].friendship, 9);
  EXPECT_TRUE(town.people[0][1].used);
  EXPECT_EQ(town.people[1][0].friendship, 5);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Added npcs");
}

// A damaged record fails the read before anything changes, so the save is reported whole.
TEST_F(NpcRecordTest, ADamagedRecordChangesNothing) {
  // A friendship that is no number, a missing flag, a third field and an empty friendship. Each
  // text starts with a valid record, so a reader that applied records as it went would turn the
  // first 8 into 1.
  const char* bad[] = {"1,0!x,1", "1,0!3", "1,0!3,1,2", "1,0!,1"};
  for (const char* text : bad) {
    Town town;
    town.people = {{{8, false}, {8, false}}};
    EXPECT_FALSE(NpcRecord::Read(text, town, log)) << text;
    EXPECT_EQ(town.people[0][0].friendship, 8) << text;
  }
}

TEST_F(NpcRecordTest, EmptyTextAndEmptyRecordsLeaveTownspeopleAlone) {
  Town town;
  town.people = {{{8, true}, {2, false}}};
  ASSERT_TRUE(NpcRecord::Read("", town, log));
  // The text before the ! is an empty record, which skips the first child; the second takes 6 and
  // the flag.
  ASSERT_TRUE(NpcRecord::Read("!6,1", town, log));
  EXPECT_EQ(town.people[0][0].friendship, 8);
  EXPECT_EQ(town.people[0][1].friendship, 6);
  EXPECT_TRUE(town.people[0][1].used);
}

}  // namespace

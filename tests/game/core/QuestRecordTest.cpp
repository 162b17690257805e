/*
 * Checks the comma-joined quest record in both directions, plus the exact reward wording. List and
 * Statuses convert through the quest's own setter and getter, so the tables can hold plain
 * integers. A number other than 0 or 1 comes back as 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Quest.h"

namespace {

std::vector<game::Quest> List(std::vector<int> statuses) {
  std::vector<game::Quest> out(statuses.size());
  for (size_t i = 0; i < statuses.size(); ++i) out[i].SetQuestFromInt(statuses[i]);
  return out;
}

std::vector<int> Statuses(const std::vector<game::Quest>& quests) {
  std::vector<int> out;
  for (const game::Quest& q : quests) out.push_back(q.GetSaveInt());
  return out;
}

TEST(QuestRecord, WritesOneDigitPerQuestJoinedByCommas) {
  EXPECT_EQ(game::QuestRecord::Write(List({0, 1, 2, 0})), "0,1,2,0");
  EXPECT_EQ(game::QuestRecord::Write({}), "");
  EXPECT_EQ(game::QuestRecord::Write(List({7})), "2") << "any other value is Completed";
}

struct ReadCase {
  const char* name;
  std::vector<int> before;
  const char* record;
  std::vector<int> after;
};

TEST(QuestRecord, ReadsWhatFitsAndLeavesTheRest) {
  const ReadCase cases[] = {
      {"empty changes nothing", {1, 2, 1}, "", {1, 2, 1}},
      {"every field", {0, 0, 0}, "2,1,0", {2, 1, 0}},
      {"more fields than quests", {0, 0}, "1,2,1,1", {1, 2}},
      {"fewer fields keep the rest", {2, 2, 2}, "0", {0, 2, 2}},
      {"a field that is no number reads as None", {2, 2}, "x,1", {0, 1}},
      {"an empty field reads as None", {2, 2}, ",1", {0, 1}},
      {"any other number is Completed", {0, 0}, "5,-3", {2, 2}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<game::Quest> quests = List(c.before);
    // Read works on the list in place and the list keeps its length: "0" over {2, 2, 2} changes
    // only the first quest, and "1,2,1,1" over two quests drops the last two fields.
    game::QuestRecord::Read(quests, c.record);
    EXPECT_EQ(Statuses(quests), c.after);
  }
}

TEST(QuestRecord, TheRewardTextKeepsItsWordsAndSpaces) {
  // A count of 1 ends in two spaces; 5 puts an "s" between them.
  EXPECT_EQ(game::Quest::RewardText("Ada", 1, "Tonic"), "Ada recieved 1 Tonic  ");
  EXPECT_EQ(game::Quest::RewardText("Ada", 5, "Tonic"), "Ada recieved 5 Tonic s ");
}

}  // namespace

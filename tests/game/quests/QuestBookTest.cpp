/*
 * Checks how a quest book changes the status of its quests and announces them in banners, one at a
 * time. Status changes run as coroutines on the book, and banners that cannot show yet wait in a
 * queue while the harness steps time forward. The fixture's callback records each name as its
 * banner shows, which gives the tests the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/quests/QuestBook.h"
#include "testkit/Harness.h"

namespace {

// A book of four quests with no requirement or reward, its banners recorded as they show.
class QuestBookFixture : public ::testing::Test {
 protected:
  QuestBookFixture() : gc(game::CreateGameCore(h.engine())) {
    engine::GameObject& o = h.engine().CreateObject("QuestBook");
    book = &o.AddComponent<game::QuestBook>();
    book->controller = &gc;
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"}) {
      game::Quest q;
      q.questName = name;
      book->quests.push_back(q);
    }
    book->onBannerChanged = [this] {
      // A change that takes a banner down adds no name.
      if (book->bannerShown) shown.push_back(book->bannerQuest);
    };
    h.Step();
  }

  testkit::Harness h;
  game::GameController& gc;
  game::QuestBook* book = nullptr;
  std::vector<std::string> shown;
};

TEST_F(QuestBookFixture, ThreeCompletionsInOneFrameGiveThreeBannersInOrder) {
  // Ids are positions in the list, so 2, 0, 3 are Gamma, Alpha and Delta. StartCo runs at once up
  // to the first wait: Gamma shows before any step, and two are left in the queue.
  for (int id : {2, 0, 3}) book->StartCo(book->AlterQuestStatusFromInt(id, 2));
  EXPECT_EQ(shown, std::vector<std::string>{"Gamma"}) << "one banner at a time";
  EXPECT_EQ(book->bannerQueue().size(), 2u);
  // A banner slides in, holds and slides out: two slides and one hold. A little more than that
  // brings up the second.
  const float each = 2 * game::QuestBook::kSlideSeconds + game::QuestBook::kHoldSeconds;
  h.StepSeconds(each + 0.1f);
  EXPECT_EQ(shown, (std::vector<std::string>{"Gamma", "Alpha"}));
  EXPECT_TRUE(book->bannerCompleted);
  h.StepSeconds(2 * each);
  EXPECT_EQ(shown, (std::vector<std::string>{"Gamma", "Alpha", "Delta"}));
  EXPECT_FALSE(book->bannerShown);
  // The runner ended; a later request starts a new one.
  book->StartQuest(1);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown.back(), "Beta");
  EXPECT_FALSE(book->bannerCompleted);
}

struct AlterCase {
  const char* name;
  int from;
  int value;
  game::QuestStatus to;
  bool banner;
};

TEST_F(QuestBookFixture, AlteringTheStatusFollowsTheNumber) {
  const AlterCase cases[] = {
      {"0 resets a completed one", 2, 0, game::QuestStatus::None, false},
      {"1 starts", 0, 1, game::QuestStatus::During, true},
      {"2 completes", 1, 2, game::QuestStatus::Completed, true},
      {"any other value completes", 0, 9, game::QuestStatus::Completed, true},
      {"a completed one starts again", 2, 1, game::QuestStatus::During, true},
  };
  for (const AlterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the banner of the case before run out, so it cannot hold back or be counted as this
    // one's.
    h.StepSeconds(4);
    shown.clear();
    book->quests[0].SetQuestFromInt(c.from);
    book->StartCo(book->AlterQuestStatusFromInt(0, c.value));
    h.Step(2);
    EXPECT_EQ(book->quests[0].status, c.to);
    EXPECT_EQ(!shown.empty(), c.banner);
  }
}

TEST_F(QuestBookFixture, UnknownIdsChangeNothing) {
  // Four quests have ids 0 to 3, so -1 and 4 lie just outside on either side.
  for (int id : {-1, 4, 1000}) {
    book->StartCo(book->AlterQuestStatusFromInt(id, 2));
    book->StartQuest(id);
    EXPECT_EQ(book->Get(id), nullptr);
    EXPECT_FALSE(book->CanBeCompleted(id));
  }
  h.Step(2);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(book->Find("Gamma"), 2);
  EXPECT_EQ(book->Find("Nothing"), -1);
}

// Needing 0 must not count as having enough: with no requirement the answer is false. With no
// reward there is nothing to find room for, so that answer is true.
TEST_F(QuestBookFixture, AQuestWithoutRequirementsIsNeverReadyToHandIn) {
  EXPECT_FALSE(book->CanBeCompleted(0));
  EXPECT_EQ(book->Needed(0), 0);
  EXPECT_TRUE(book->HasRoomForReward(0));
}

}  // namespace

// The main story's quest rules: trainers to beat, quests offered in a chain, the monster
// chosen from the stolen traps, and the chapter they add up to.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/party/ZephletParty.h"
#include "game/quests/QuestBook.h"
#include "game/quests/StoryProgress.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace {

using game::QuestStatus;

// An empty after means no other quest has to be done first.
game::Quest Named(const std::string& name, const std::string& giver, const std::string& after) {
  game::Quest q;
  q.questName = name;
  q.giver = giver;
  q.after = after;
  return q;
}

// A chain of three quests from one giver and one from another; the trainers beaten are a set
// the core's hook reads.
class StoryFixture : public ::testing::Test {
 protected:
  StoryFixture() : gc(game::CreateGameCore(h.engine())) {
    engine::GameObject& o = h.engine().CreateObject("Story");
    book = &o.AddComponent<game::QuestBook>();
    book->controller = &gc;
    // Pip's chain takes slots 0, 1 and 3. Ash's quest sits between them at 2, so a search that
    // went by neighbouring slots instead of by giver would be caught.
    book->quests = {Named("Trail", "Pip", ""), Named("Camp", "Pip", "Trail"),
                    Named("Side", "Ash", ""), Named("Leader", "Pip", "Camp")};
    book->quests[3].beatTrainer = "Boss";
    // Reads the set on each call, so a trainer a test adds later counts at once.
    gc.hooks.npcs.trainerBeaten = [this](std::string id) { return beaten.count(id) > 0; };
    story = &o.AddComponent<game::StoryProgress>();
    story->book = engine::Ref<game::QuestBook>(*book);
    // Each chapter is paired with the quest that closes it. The last has none, so the story stays
    // there once the others are closed.
    story->chapters = {{"One", "Trail"}, {"Two", "Camp"}, {"Three", "Leader"}, {"After", ""}};
    story->endingQuest = "Leader";
    h.Step();
  }

  // Sets statuses by number: 0 none, 1 in progress, 2 completed. It writes to the quests directly,
  // not through the book's coroutines. The list may hold at most four, one for each quest; a
  // shorter one leaves the rest as they were.
  void SetStatuses(std::vector<int> statuses) {
    for (size_t i = 0; i < statuses.size(); ++i) book->quests[i].SetQuestFromInt(statuses[i]);
  }

  testkit::Harness h;
  game::GameController& gc;
  game::QuestBook* book = nullptr;
  game::StoryProgress* story = nullptr;
  std::set<std::string> beaten;
};

TEST_F(StoryFixture, AGiverTalksAboutItsFirstQuestInProgressOrOffered) {
  struct Case {
    const char* name;
    std::vector<int> statuses;
    const char* giver;
    int next;
  } cases[] = {
      {"the chain's first, nothing done", {0, 0, 0, 0}, "Pip", 0},
      {"one in progress is asked after", {1, 0, 0, 0}, "Pip", 0},
      {"the next once the one before is done", {2, 0, 0, 0}, "Pip", 1},
      {"a later one waits for the one before it", {2, 2, 0, 0}, "Pip", 3},
      {"nothing left once all are done", {2, 2, 0, 2}, "Pip", -1},
      {"another giver's quests are its own", {0, 0, 0, 0}, "Ash", 2},
      {"no quest of an unknown giver", {0, 0, 0, 0}, "Nobody", -1},
  };
  // For {2, 2, 0, 0} and Pip, slots 0 and 1 are done, slot 2 is Ash's, and slot 3 is offered
  // because Camp is completed, so the answer is 3. When nothing is left, or the giver has no
  // quests, it is -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStatuses(c.statuses);
    EXPECT_EQ(book->NextOf(c.giver), c.next);
  }
}

// A trainer counts as one thing needed, so progress goes from 0 to 1. Beating someone else changes
// nothing. The quest is never started here, and still becomes ready once Boss is beaten.
TEST_F(StoryFixture, ATrainerToBeatIsReadyOnlyOnceBeaten) {
  EXPECT_FALSE(book->CanBeCompleted(3));
  EXPECT_EQ(book->Progress(3), 0);
  EXPECT_EQ(book->Needed(3), 1);
  beaten.insert("Other");
  EXPECT_FALSE(book->CanBeCompleted(3));
  beaten.insert("Boss");
  EXPECT_TRUE(book->CanBeCompleted(3));
  EXPECT_EQ(book->Progress(3), 1);
}

// Chapters count from 1, and the count stops at the first whose quest is not completed. {2, 0, 0,
// 0} closes One and gives 2; {0, 2, 0, 2} stops at Trail and gives 1. Once the story has ended the
// answer is the last chapter, 4, whatever the statuses say.
TEST_F(StoryFixture, TheChapterFollowsTheChainsQuestsInOrder) {
  struct Case {
    const char* name;
    std::vector<int> statuses;
    bool ended;
    int chapter;
  } cases[] = {
      {"a new story", {0, 0, 0, 0}, false, 1},
      {"in progress closes nothing", {1, 0, 0, 0}, false, 1},
      {"the first closed", {2, 0, 0, 0}, false, 2},
      {"a later one done out of order does not skip", {0, 2, 0, 2}, false, 1},
      {"every chapter closed", {2, 2, 0, 2}, false, 4},
      {"the ending is the last chapter", {0, 0, 0, 0}, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStatuses(c.statuses);
    story->ended = c.ended;
    EXPECT_EQ(story->Chapter(), c.chapter);
  }
}

// The record is the chapter, a comma, and 1 if the story has ended or 0 if not. With only Trail
// completed that is 2,0; the ending turns it into 4,1.
TEST_F(StoryFixture, TheRecordKeepsTheEndingAndWritesTheChapter) {
  SetStatuses({2, 0, 0, 0});
  EXPECT_EQ(story->Write(), "2,0");
  story->ended = true;
  EXPECT_EQ(story->Write(), "4,1");
  for (const char* record : {"4,0", "", "junk", "2"}) {
    // Set before each read, so a false afterwards can only come from Read. A record with no flag,
    // or one that makes no sense, must clear an earlier ending, not keep it.
    story->ended = true;
    story->Read(record);
    EXPECT_FALSE(story->ended) << record;
  }
  story->Read("1,1");
  EXPECT_TRUE(story->ended) << "the chapter follows the quests, the flag is read";
}

TEST_F(StoryFixture, OnlyTheEndingsQuestEndsTheStory) {
  // The whole chain is already completed, so only the number handed to AfterCompletion can make
  // the difference: 1 is Camp, 3 is Leader, the ending's quest.
  SetStatuses({2, 2, 0, 2});
  book->StartCo(story->AfterCompletion(1));
  h.Step(3);
  EXPECT_FALSE(story->ended);
  book->StartCo(story->AfterCompletion(3));
  h.Step(3);
  EXPECT_TRUE(story->ended) << "no dialogue to wait for here";
}

// The crew hands back the traps the player did not choose: the first species the party lacks.
TEST(StoryReward, TheReturnedTrapIsTheFirstStarterThePartyLacks) {
  testkit::Harness h;
  game::GameController& gc = game::CreateGameCore(h.engine());
  // The species are read straight from the content files, because this test creates only the core
  // and does not install the monsters part.
  const game::ZephletDatabase db = game::ZephletDatabase::Load(game::ZephletDatabase::Files{
      ZEPH_CONTENT_DIR "/data/species.json", ZEPH_CONTENT_DIR "/data/moves.json",
      ZEPH_CONTENT_DIR "/data/skilltrees.json"});
  engine::GameObject& o = h.engine().CreateObject("Player");
  auto& party = o.AddComponent<game::ZephletParty>();
  auto& book = o.AddComponent<game::QuestBook>();
  book.controller = &gc;
  // The reward depends on what this party holds, so the book needs the reference before
  // ChosenReward is asked.
  book.party = engine::Ref<game::ZephletParty>(party);
  game::Quest q;
  q.rewardMonChoices = {"Tindle", "Drizzop", "Sproutle"};
  struct Case {
    std::vector<const char*> held;
    const char* given;
  } cases[] = {
      {{}, "Tindle"},
      {{"Tindle"}, "Drizzop"},
      {{"Drizzop"}, "Tindle"},
      {{"Tindle", "Drizzop"}, "Sproutle"},
      {{"Sproutle", "Tindle", "Drizzop"}, "Sproutle"},
  };
  // The choices are tried in the quest's order, not the party's: holding Drizzop still gives
  // Tindle, and holding the first two gives Sproutle. When all three are held the last choice is
  // given instead of nothing, as the case with Sproutle held first shows.
  for (const Case& c : cases) {
    party.Zephlets.clear();
    for (const char* name : c.held)
      party.Zephlets.push_back(
          game::Zephlet::Create(*db.FindSpecies(name), 5, h.engine().random()));
    EXPECT_EQ(book.ChosenReward(q), c.given) << c.held.size() << " held";
  }
}

}  // namespace

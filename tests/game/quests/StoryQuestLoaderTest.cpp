// The story's keys of the quest list: read when sound, refused naming the fault otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"
#include "game/quests/QuestLoader.h"

namespace {

namespace fs = std::filesystem;

// Wraps the quest objects in a whole quest list, writes it to a temporary file and loads that. The
// process id in the name keeps test processes that run side by side off each other's file.
std::vector<game::Quest> LoadText(const std::string& quests) {
  const fs::path file =
      fs::temp_directory_path() / ("zeph_story_quests_" + std::to_string(getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(file) << "{\"quests\": [" << quests << "]}";
  struct Remove {
    fs::path p;
    // Also runs when Load throws, as it does for the faulty chains.
    ~Remove() { fs::remove(p); }
  } remove{file};
  return game::QuestLoader::Load(file.string(), nullptr, nullptr);
}

TEST(StoryQuestLoader, TheChainsKeysAreRead) {
  const std::vector<game::Quest> q = LoadText(
      R"({"questName": "A"},
         {"questName": "B", "after": "A", "beatTrainer": "Boss",
          "rewardMonChoices": ["Tindle", "Drizzop"], "rewardsAmt": 6})");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[1].after, "A");
  EXPECT_EQ(q[1].beatTrainer, "Boss");
  // B lists nothing else to do, so a trainer to beat is a requirement by itself.
  EXPECT_TRUE(q[1].HasRequirement());
  EXPECT_EQ(q[1].rewardMonChoices, (std::vector<std::string>{"Tindle", "Drizzop"}));
  // Beside a choice of monsters the amount is a level: 6 is accepted, while 500 is refused below
  // as past the top level.
  EXPECT_EQ(q[1].rewardsAmt, 6);
}

TEST(StoryQuestLoader, AFaultyChainIsRefusedNamingIt) {
  struct Case {
    const char* quests;
    const char* names;
  } cases[] = {
      {R"({"questName": "A", "after": "Nowhere"})", "no quest named 'Nowhere'"},
      {R"({"questName": "A", "rewardMonChoices": []})", "an empty choice of monsters"},
      {R"({"questName": "A", "rewardItem": "Tonic", "rewardMonChoices": ["Tindle"]})",
       "never both"},
      {R"({"questName": "A", "rewardMonChoices": ["Tindle"], "rewardsAmt": 500})",
       "past the top level"},
  };
  // Each text must throw a ContentError whose message contains the phrase. One that loads is
  // recorded as a failure, and the other cases still run.
  for (const Case& c : cases) {
    try {
      LoadText(c.quests);
      ADD_FAILURE() << c.quests << " was read";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
    }
  }
}

}  // namespace

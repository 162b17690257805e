// The main story's content holds together: every name one file gives another is there, so
// the chain can be played to its end. Each fault names the file and the entry.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"

namespace {

// Gathers the value under `key` from each entry. Being a set, it folds repeated names into one, so
// a duplicate in the data is not reported here.
std::set<std::string> Names(const engine::DataNode& list, const char* key) {
  std::set<std::string> out;
  for (size_t i = 0; i < list.Size(); ++i) out.insert(list[i][key].AsString());
  return out;
}

// Each instance loads the four files anew. The first three members keep only the list inside their
// file, while `story` keeps the whole root because both its chapters and its ending are read.
struct StoryContent {
  engine::DataNode quests =
      engine::DataNode::LoadFile(ZEPH_CONTENT_DIR "/data/quests.json")["quests"];
  engine::DataNode trainers =
      engine::DataNode::LoadFile(ZEPH_CONTENT_DIR "/data/trainers.json")["trainers"];
  engine::DataNode people =
      engine::DataNode::LoadFile(ZEPH_CONTENT_DIR "/data/townspeople.json")["townspeople"];
  engine::DataNode story = engine::DataNode::LoadFile(ZEPH_CONTENT_DIR "/data/story.json");
};

TEST(StoryContent, EveryNameTheStoryUsesIsThere) {
  StoryContent c;
  const std::set<std::string> questNames = Names(c.quests, "questName");
  const std::set<std::string> trainerIds = Names(c.trainers, "id");
  const std::set<std::string> personNames = Names(c.people, "name");
  // Faults are gathered and shown together at the end, so one broken name does not hide the next.
  std::vector<std::string> missing;
  for (size_t i = 0; i < c.quests.Size(); ++i) {
    const engine::DataNode q = c.quests[i];
    const std::string entry = "quests.json: " + q["questName"].AsString() + ": ";
    // The field is optional: the empty default marks a quest with no trainer to beat, which is
    // skipped.
    const std::string trainer = q.GetString("beatTrainer", "");
    if (!trainer.empty() && !trainerIds.count(trainer))
      missing.push_back(entry + "no trainer " + trainer);
  }
  // Filled from the townspeople here and read by the check of chained quests further down, so this
  // loop has to come first.
  std::set<std::string> givers;
  for (size_t i = 0; i < c.people.Size(); ++i) {
    const engine::DataNode p = c.people[i];
    const std::string key = p.GetString("quest", "");
    if (key.empty()) continue;
    givers.insert(key);
    // The key may be either a quest's name or a person's name; only a key that is neither is a
    // fault.
    if (!questNames.count(key) && !personNames.count(key))
      missing.push_back("townspeople.json: " + p["id"].AsString() + ": no quest or giver " + key);
  }
  const engine::DataNode chapters = c.story["chapters"];
  for (size_t i = 0; i < chapters.Size(); ++i) {
    // A chapter may lack a closing quest, as the last one does.
    const std::string closing = chapters[i].GetString("closedBy", "");
    if (!closing.empty() && !questNames.count(closing))
      missing.push_back("story.json: chapter " + chapters[i]["name"].AsString() + ": no quest " +
                        closing);
  }
  // A chained quest must have a townsperson to offer it, or it can never start.
  for (size_t i = 0; i < c.quests.Size(); ++i) {
    const engine::DataNode q = c.quests[i];
    // The quest's giver is matched with the townspeople's "quest" keys: a chained quest with giver
    // "A" passes only if some townsperson has "quest": "A". One without a giver looks up "", which
    // is never in the set because empty keys were skipped, so it is reported.
    if (!q.GetString("after", "").empty() && !givers.count(q.GetString("giver", "")))
      missing.push_back("quests.json: " + q["questName"].AsString() + ": no townsperson gives it");
  }
  const std::string ending = c.story["ending"]["quest"].AsString();
  if (!questNames.count(ending)) missing.push_back("story.json: ending: no quest " + ending);
  // The lambda runs only if the expectation fails and joins the faults, one on each line.
  EXPECT_TRUE(missing.empty()) << [&missing] {
    std::string all;
    for (const std::string& m : missing) all += m + "\n";
    return all;
  }();
}

// The size the story promises: a dozen quests, eight trainers, and the crew's three.
TEST(StoryContent, TheStoryHasItsQuestsAndTrainers) {
  StoryContent c;
  // These are lower bounds, so the story can gain quests and trainers without a change here.
  EXPECT_GE(c.quests.Size(), 12u);
  EXPECT_GE(c.trainers.Size(), 8u);
  // Counts the quests that name a trainer to beat, not the trainers themselves.
  int crew = 0;
  for (size_t i = 0; i < c.quests.Size(); ++i)
    if (!c.quests[i].GetString("beatTrainer", "").empty()) ++crew;
  EXPECT_GE(crew, 3) << "two trainers holding traps and the leader";
  EXPECT_EQ(c.story["chapters"][c.story["chapters"].Size() - 1].GetString("closedBy", ""), "")
      << "the last chapter is the free roam after the ending";
}

}  // namespace

/*
 * Checks the text record of the people on the maps: what NpcRecord writes, what it reads back, and
 * what a reset leaves. The fixture builds a small world and keeps pointers to its trainers and
 * townspeople; tests change them directly or through Read, then mostly compare the whole written
 * string, so order and separators count as much as values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/TrainerController.h"
#include "game/core/NpcRecord.h"
#include "game/npcs/ItemGiver.h"
#include "game/npcs/NPC.h"
#include "game/npcs/NPCManager.h"
#include "game/world/MapArea.h"
#include "game/world/MapManager.h"
#include "testkit/Harness.h"

namespace {

// Three maps: the first holds nobody, the second two trainers and a giver, the third a
// townsperson who only talks.
class NpcRecordsTest : public ::testing::Test {
 protected:
  NpcRecordsTest() {
    engine::GameObject& holder = h.engine().CreateObject("Maps");
    // Children are picked by index below, so the order of creation decides each map's place in the
    // record.
    for (int m = 0; m < 3; ++m) holder.CreateChild("Map").AddComponent<game::MapArea>();
    engine::GameObject& second = *holder.children()[1];
    for (int t = 0; t < 2; ++t)
      trainers.push_back(&second.CreateChild("Trainer").AddComponent<game::TrainerController>());
    engine::GameObject& giver = second.CreateChild("Giver");
    people.push_back(&giver.AddComponent<game::NPC>());
    giver.AddComponent<game::ItemGiver>();
    people.push_back(&holder.children()[2]->CreateChild("Talker").AddComponent<game::NPC>());
    auto& maps = h.engine().CreateObject("MapManager").AddComponent<game::MapManager>();
    maps.mapHolder = engine::Ref<engine::GameObject>(holder);
    manager = &h.engine().CreateObject("Townspeople").AddComponent<game::NPCManager>();
    manager->maps = engine::Ref<game::MapManager>(maps);
  }

  // The engine in h owns the objects behind the raw pointers below.
  testkit::Harness h;
  std::vector<game::TrainerController*> trainers;
  std::vector<game::NPC*> people;
  game::NPCManager* manager = nullptr;
};

TEST_F(NpcRecordsTest, TrainersComeFirstInTheirMapsGroupThenTheTownspeople) {
  trainers[1]->SetBeaten(true);
  people[0]->friendship = 5;
  people[0]->SetUsed(true);
  people[1]->friendship = 2;
  // '#' parts the maps and '!' the people. The empty first map leaves nothing before the first
  // '#'. Trainers write 0 and their beaten flag, townspeople friendship and used flag: 5,1 is the
  // giver, 2,0 the talker.
  EXPECT_EQ(game::NpcRecord::Write(*manager), "#0,0!0,1!5,1#2,0");
}

TEST_F(NpcRecordsTest, ARecordRoundTripsByteForByte) {
  const std::string record = "#0,1!0,0!7,1#3,0";
  engine::Log log;
  ASSERT_TRUE(game::NpcRecord::Read(record, *manager, log));
  EXPECT_TRUE(trainers[0]->battleLost);
  EXPECT_TRUE(people[0]->Used());
  EXPECT_EQ(people[1]->friendship, 3);
  EXPECT_EQ(game::NpcRecord::Write(*manager), record);
}

// Saves written while the record held only the trainers still load: the beaten flags land
// on the same trainers and the townspeople keep their state.
TEST_F(NpcRecordsTest, ARecordOfOnlyTrainersKeepsTheirBeatenFlags) {
  engine::Log log;
  // The second map has two pairs for three people and the third has none, so the giver and the
  // talker find no entry.
  ASSERT_TRUE(game::NpcRecord::Read("#0,1!0,0#", *manager, log));
  EXPECT_TRUE(trainers[0]->battleLost);
  EXPECT_FALSE(trainers[1]->battleLost);
  EXPECT_FALSE(people[0]->Used());
  EXPECT_EQ(game::NpcRecord::Write(*manager), "#0,1!0,0!0,0#0,0");
}

TEST_F(NpcRecordsTest, ResetClearsGiftsFriendshipAndDefeats) {
  trainers[0]->SetBeaten(true);
  people[0]->SetUsed(true);
  people[1]->friendship = 9;
  manager->ResetAll();
  EXPECT_EQ(game::NpcRecord::Write(*manager), "#0,0!0,0!0,0#0,0");
}

}  // namespace

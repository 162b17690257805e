/*
 * Checks townspeople rules that need no scene: which schedule applies at a time of day, where a
 * scheduled walk ends, which role answers the player, and how a gift is worded. Most tests run a
 * table of inputs through one function and name the failing row in the message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/npcs/ItemGiver.h"
#include "game/npcs/NPCSchedule.h"
#include "game/npcs/NpcRoles.h"

namespace {

using game::NpcRole;
using game::NpcRoleFacts;
using game::NPCSchedule;
using game::Schedule;

// Leaves the start position and the walk at their defaults, which is enough for tests that only
// look at times.
Schedule At(int hour, int minute, const char* name) {
  Schedule s;
  s.hour = hour;
  s.minute = minute;
  s.scheduleName = name;
  return s;
}

TEST(NpcScheduleTest, TheScheduleInForceIsTheLatestStartedBeforeNow) {
  NPCSchedule day;
  day.schedules = {At(6, 0, "Morning"), At(12, 0, "Noon")};
  struct Case {
    int hour, minute;
    const char* inForce;
    const char* startingNow;  // nullptr: none starts
  };
  // The comparison is strict: at 12:00 Noon is starting while Morning is still in force, and at
  // 12:05 Noon has taken over. Before the first start of the day the search wraps round, so 5:00
  // gives Noon.
  const Case cases[] = {
      {9, 0, "Morning", nullptr}, {5, 0, "Noon", nullptr},   {12, 0, "Morning", "Noon"},
      {6, 0, "Noon", "Morning"},  {23, 55, "Noon", nullptr}, {0, 0, "Noon", nullptr},
      {12, 5, "Noon", nullptr},
  };
  for (const Case& c : cases) {
    const int now = c.hour * 60 + c.minute;
    const Schedule* s = day.GetPrevScheduleToFollow(now);
    ASSERT_NE(s, nullptr) << c.hour << ":" << c.minute;
    EXPECT_EQ(s->scheduleName, c.inForce) << c.hour << ":" << c.minute;
    const Schedule* starting = day.GetCurrTimeSchedule(now);
    if (c.startingNow) {
      ASSERT_NE(starting, nullptr);
      EXPECT_EQ(starting->scheduleName, c.startingNow);
    } else {
      EXPECT_EQ(starting, nullptr) << c.hour << ":" << c.minute;
    }
  }
  // A day without schedules has nothing to wrap round to and gives null.
  EXPECT_EQ(NPCSchedule{}.GetPrevScheduleToFollow(600), nullptr);
}

TEST(NpcScheduleTest, AWalkEndsAtItsLastGoalOrSpotCentre) {
  // Snaps to the centre of the cell by rounding down: -2.3 goes to -3 and then -2.5. Cutting off
  // the fraction would give -1.5, the wrong cell.
  EXPECT_EQ(NPCSchedule::GetTelePos({-2.3f, 4.7f}), (engine::Vec2{-2.5f, 4.5f}));
  Schedule s = At(8, 0, "Work");
  s.startPos = {3.2f, 4.9f};
  // With no walk the start position counts, snapped in the same way.
  EXPECT_EQ(s.GetPosOnEnd(), (engine::Vec2{3.5f, 4.5f}));
  game::MoveActionPattern walk;
  walk.walkTo = {10.5f, 2.5f};
  s.moveToActions.push_back(walk);
  EXPECT_EQ(s.GetPosOnEnd(), (engine::Vec2{10.5f, 2.5f}));
  game::MoveActionPattern inside;
  inside.walkTo = {12.5f, 2.5f};
  inside.hasTeleport = true;
  inside.teleportSpot = {-2.3f, 4.7f};
  s.moveToActions.push_back(inside);
  // On a last leg that teleports, the spot wins over walkTo.
  EXPECT_EQ(s.GetPosOnEnd(), (engine::Vec2{-2.5f, 4.5f}));
}

TEST(NpcRolesTest, TheFirstRoleThatCanActAnswers) {
  struct Case {
    const char* name;
    NpcRoleFacts facts;
    NpcRole first;
  };
  // The flags stand in order of priority: quest, item giver, monster giver, healer, shop, teacher,
  // schedule. The first true one answers, and Plain remains when none is set.
  const Case cases[] = {
      {"nothing", {}, NpcRole::Plain},
      {"quest before all", {true, true, true, true, true, true, true}, NpcRole::Quest},
      {"giver before healer", {false, true, false, true, false, false, false}, NpcRole::ItemGiver},
      {"spent giver, teacher", {false, false, false, false, false, true, false}, NpcRole::Teacher},
      {"monster before healer",
       {false, false, true, true, false, false, false},
       NpcRole::ZephletGiver},
      {"healer before shop", {false, false, false, true, true, false, false}, NpcRole::Healer},
      {"shop before teacher", {false, false, false, false, true, true, true}, NpcRole::Merchant},
      {"schedule talk", {false, false, false, false, false, false, true}, NpcRole::Schedule},
  };
  for (const Case& c : cases) EXPECT_EQ(game::NpcRoles::First(c.facts), c.first) << c.name;
}

TEST(NpcRolesTest, AQuestOrShopWithNothingToSayLetsTheNextRoleAnswer) {
  const NpcRoleFacts courier{true, false, false, false, false, false, true};
  // After moves the start of the search past the role that had nothing to say, so the quest flag
  // may stay true without being picked again.
  EXPECT_EQ(game::NpcRoles::First(courier, game::NpcRoles::After(NpcRole::Quest)),
            NpcRole::Schedule);
  const NpcRoleFacts shop{false, false, false, false, true, false, false};
  EXPECT_EQ(game::NpcRoles::First(shop, game::NpcRoles::After(NpcRole::Merchant)), NpcRole::Plain);
}

TEST(NpcRolesTest, AGiftOfSeveralNamesTheCount) {
  EXPECT_EQ(game::ItemGiver::ReceivedText("Ada", 1, "Tonic"), "Ada received Tonic");
  EXPECT_EQ(game::ItemGiver::ReceivedText("Ada", 3, "Tonic"), "Ada received 3 Tonics");
  // A name that already ends in s gets no second one.
  EXPECT_EQ(game::ItemGiver::ReceivedText("Ada", 5, "Turnip Seeds"), "Ada received 5 Turnip Seeds");
}

}  // namespace

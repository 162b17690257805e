/*
 * Pins down how life skill experience turns into a level and a bar fill, and how the four totals
 * pass through a comma-separated record. Tests add experience with AddExp or set lifeSkillExp
 * directly when they need a known starting state.
 */
#include "game/core/LifeSkills.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

using game::LifeSkill;
using game::LifeSkills;

TEST(LifeSkills, LevelsFollowTheThresholds) {
  // The pairs straddle a threshold: 199 is still level 0 and 200 is already level 1.
  const struct {
    int exp, level;
  } cases[] = {{0, 0},    {199, 0},  {200, 1},   {499, 1},    {500, 2},
               {8199, 8}, {8200, 9}, {10099, 9}, {10100, 10}, {50000, 10}};
  for (const auto& c : cases) EXPECT_EQ(LifeSkills::LevelFor(c.exp), c.level) << c.exp;
}

TEST(LifeSkills, TheBarDrawsFullAtTheTopLevelAndFillsTowardsTheNextThreshold) {
  LifeSkills s;
  s.AddExp(LifeSkill::Fishing, 100);
  // 100 of the 200 that level 1 needs.
  EXPECT_FLOAT_EQ(s.BarFill(LifeSkill::Fishing), 0.5f);
  s.AddExp(LifeSkill::Camping, 20000);
  EXPECT_FLOAT_EQ(s.BarFill(LifeSkill::Camping), 1.f);
  EXPECT_FLOAT_EQ(s.BarFill(LifeSkill::Ranching), 0.f);
}

TEST(LifeSkills, ExperienceStopsAtTheIntegersEndRatherThanWrapping) {
  LifeSkills s;
  s.AddExp(LifeSkill::Herbalism, std::numeric_limits<int>::max() - 1);
  // A plain sum would overflow int here, so the total has to stop at the maximum.
  s.AddExp(LifeSkill::Herbalism, 5);
  EXPECT_EQ(s.Exp(LifeSkill::Herbalism), std::numeric_limits<int>::max());
}

TEST(LifeSkills, TheRecordReadsTheFieldsPresent) {
  const struct {
    const char* record;
    std::array<int, 4> exp;
  } cases[] = {
      {"215,0,37,0", {215, 0, 37, 0}}, {"10,x,3,4", {10, 0, 3, 4}}, {"7,8", {7, 8, 9, 9}},
      {"1,2,3,4,5,6", {1, 2, 3, 4}},   {"", {9, 9, 9, 9}},          {"-5,3,,1", {0, 3, 0, 1}},
  };
  for (const auto& c : cases) {
    LifeSkills s;
    // Nines tell a skipped field from one read as 0: "7,8" leaves the last two at 9, while "x", an
    // empty field and -5 each give 0.
    s.lifeSkillExp = {9, 9, 9, 9};
    s.SetLifeSkillFromData(c.record);
    EXPECT_EQ(s.lifeSkillExp, c.exp) << c.record;
  }
}

TEST(LifeSkills, TheRecordRoundTrips) {
  LifeSkills s;
  s.lifeSkillExp = {215, 0, 37, 10100};
  const std::string text = s.GetLifeSkillSaveData();
  EXPECT_EQ(text, "215,0,37,10100");
  LifeSkills back;
  back.SetLifeSkillFromData(text);
  EXPECT_EQ(back.GetLifeSkillSaveData(), text);
}

}  // namespace

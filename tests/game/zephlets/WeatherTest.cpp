/*
 * Exercises weather on a Field: how it starts, what it does to both monsters at the end of a turn,
 * how it scales move damage, and when it ends. Weather set with SetWeather has no time limit,
 * while StartWeatherFromMove gives it five turns. EndOfTurn returns the field's own messages, and
 * messages about one monster are collected on that monster. Tests pick monsters by maximum HP,
 * because sandstorm damage depends on it.
 */
#include <gtest/gtest.h>

#include "ZephletTestSupport.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/Field.h"

using game::ConditionID;
using game::Field;
using game::Zephlet;
using Strings = std::vector<std::string>;

class Weather : public testing::Test {
 protected:
  game::ZephletDatabase db = zephtest::LoadTestDb();
  engine::ScriptedRandom rng;

  // Smallheart has base HP 10: MaxHP = level/10 + level + 10 below level 50.
  Zephlet WithMaxHp(int maxHp) {
    const game::ZephletBase& s = *db.FindSpecies("Smallheart");
    // Searches for the level instead of computing it: 24 is found at level 13 (1 + 13 + 10) and 40
    // at level 28 (2 + 28 + 10). Some values have no level, such as 20, since level 9 gives 19 and
    // level 10 gives 21.
    for (int level = 1; level < 50; ++level) {
      Zephlet m = zephtest::MakeMon(s, level);
      if (m.MaxHP() == maxHp) return m;
    }
    // ADD_FAILURE marks the test failed but doesn't leave the function, so a monster must still be
    // returned.
    ADD_FAILURE() << "no level gives MaxHP " << maxHp;
    return zephtest::MakeMon(s, 1);
  }
};

// MaxHP / 16 rounded to nearest, halves to even (unlike burn's truncation).
TEST(Sandstorm, DamageRoundsHalvesToEven) {
  struct Case {
    int maxHp;
    int loss;
  };
  // Exact halves go to the even neighbour: 8/16 = 0.5 gives 0, 24/16 = 1.5 gives 2, 40/16 = 2.5
  // gives 2 and 56/16 = 3.5 gives 4. The others round to nearest, as 25/16 = 1.56 gives 2.
  for (Case c : {Case{8, 0}, Case{24, 2}, Case{40, 2}, Case{15, 1}, Case{56, 4}, Case{25, 2},
                 Case{7, 0}, Case{9, 1}}) {
    EXPECT_EQ(game::ConditionsDB::SandstormDamage(c.maxHp), c.loss) << "MaxHP " << c.maxHp;
  }
}

TEST_F(Weather, SandstormHitsBothMonsters) {
  // 1.5 rounds up and 2.5 rounds down, so both maximums lose 2 HP.
  for (int maxHp : {24, 40}) {
    Zephlet player = WithMaxHp(maxHp);
    Zephlet foe = WithMaxHp(maxHp);
    Field field;
    field.SetWeather(ConditionID::sandstorm, rng);
    field.EndOfTurn(player, foe);
    EXPECT_EQ(player.MaxHP() - player.HP(), 2) << "MaxHP " << maxHp;
    EXPECT_EQ(foe.MaxHP() - foe.HP(), 2);
  }
}

TEST_F(Weather, EndOfTurnOrderAndExpiry) {
  Zephlet player = WithMaxHp(40);
  Zephlet foe = WithMaxHp(40);
  player.nickname = "Pip";
  Field field;
  EXPECT_EQ(field.StartWeatherFromMove(ConditionID::sandstorm, rng),
            "A brutal sandstorm is afoot.");
  // The fifth call still reports the raging storm before the weather ends, so the storm acts on
  // all five turns.
  for (int turn = 1; turn <= 4; ++turn) {
    EXPECT_EQ(field.EndOfTurn(player, foe), Strings{"The sandstorm is raging"});
  }
  EXPECT_EQ(field.EndOfTurn(player, foe),
            (Strings{"The sandstorm is raging", "Weather has changed back to normal"}));
  EXPECT_EQ(field.Weather, nullptr);
  EXPECT_FALSE(field.WeatherDuration.has_value());
  EXPECT_EQ(zephtest::Messages(player).front(), "Pip has been buffeted by sandstorm");
  // Once the weather is gone, a further end of turn reports nothing.
  EXPECT_TRUE(field.EndOfTurn(player, foe).empty());
}

TEST_F(Weather, FaintedPlayerSparesTheOpponent) {
  Zephlet player = WithMaxHp(40);
  Zephlet foe = WithMaxHp(40);
  // With a maximum of 40 the storm takes 2, so 1 HP stops at 0 instead of going negative. The
  // player is handled first, and its fainting keeps the storm from the foe.
  player.SetHP(1);
  Field field;
  field.SetWeather(ConditionID::sandstorm, rng);
  field.EndOfTurn(player, foe);
  EXPECT_EQ(player.HP(), 0);
  EXPECT_EQ(foe.HP(), foe.MaxHP());
  EXPECT_TRUE(foe.StatusChanges.empty());
}

TEST_F(Weather, SecondWeatherReplacesAndRestartsCount) {
  Zephlet player = WithMaxHp(40);
  Zephlet foe = WithMaxHp(40);
  Field field;
  field.StartWeatherFromMove(ConditionID::rain, rng);
  field.EndOfTurn(player, foe);
  field.EndOfTurn(player, foe);
  EXPECT_EQ(field.StartWeatherFromMove(ConditionID::sunny, rng),
            "The weather has changed to Harsh Sunlight");
  EXPECT_EQ(field.Weather->Id, ConditionID::sunny);
  // Two of the rain's turns have passed, so a count carried over would read 3 here.
  EXPECT_EQ(field.WeatherDuration, 5);
}

TEST_F(Weather, WithoutLimitWeatherStays) {
  Zephlet player = WithMaxHp(40);
  Zephlet foe = WithMaxHp(40);
  Field field;
  field.SetWeather(ConditionID::snow, rng);
  // Ten turns are twice the span of weather started by a move.
  for (int i = 0; i < 10; ++i) field.EndOfTurn(player, foe);
  ASSERT_NE(field.Weather, nullptr);
  EXPECT_EQ(player.HP(), player.MaxHP());  // only sandstorm hurts
}

TEST_F(Weather, DamageModifiers) {
  Zephlet a = WithMaxHp(40);
  Zephlet b = WithMaxHp(40);
  const game::MoveDatabase& moves = db.Moves();
  game::Move fire(*moves.List(1)[0]);
  game::Move water(*moves.List(2)[0]);
  game::Move normal(*moves.List(0)[0]);
  struct Case {
    ConditionID weather;
    float fire, water, normal;
  };
  // Snow shifts fire and water just as sunlight does, and sandstorm leaves damage alone, like no
  // weather.
  for (Case c : {Case{ConditionID::none, 1, 1, 1}, Case{ConditionID::sunny, 1.5f, 0.5f, 1},
                 Case{ConditionID::rain, 0.5f, 1.5f, 1}, Case{ConditionID::snow, 1.5f, 0.5f, 1},
                 Case{ConditionID::sandstorm, 1, 1, 1}}) {
    Field field;
    field.SetWeather(c.weather, rng);
    EXPECT_FLOAT_EQ(field.DamageModifier(b, a, fire), c.fire);
    EXPECT_FLOAT_EQ(field.DamageModifier(b, a, water), c.water);
    EXPECT_FLOAT_EQ(field.DamageModifier(b, a, normal), c.normal);
  }
}

TEST(WeatherTexts, StartAndEffectMessages) {
  struct Case {
    ConditionID id;
    const char* name;
    const char* start;
    const char* effect;
  };
  for (Case c : {Case{ConditionID::sunny, "Sunlight", "The weather has changed to Harsh Sunlight",
                      "The sunlight is harsh"},
                 Case{ConditionID::rain, "Heavy Rain", "It has started raining Heavily",
                      "It's raining heavily"},
                 Case{ConditionID::sandstorm, "Sandstorm", "A brutal sandstorm is afoot.",
                      "The sandstorm is raging"},
                 Case{ConditionID::snow, "Blizzard", "The weather has changed to a Blizzard",
                      "The blizzard is thick"}}) {
    const game::Condition* w = game::ConditionsDB::Get(c.id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Name, c.name);
    EXPECT_EQ(w->StartMessage, c.start);
    EXPECT_EQ(w->EffectMessage, c.effect);
  }
}

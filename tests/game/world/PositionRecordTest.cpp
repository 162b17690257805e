/*
 * Checks the player's position as saved text: writing it, reading it back, refusing malformed
 * input, and what placing the player sets off. Further tests cover the world dump and free
 * movement, where the player can stand off the tile centres until grid movement is switched on
 * again.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/data/JsonWriter.h"
#include "engine/input/Input.h"

namespace worldtest {
namespace {

TEST_F(MapFixture, SavedPositionRoundTripsByteForByte) {
  EXPECT_EQ(movement().GetPlayerPosString(), "44.5,14.5");
  ASSERT_TRUE(movement().SetPlayerPos("50.5,9.5"));
  EXPECT_EQ(movement().GetPlayerPosString(), "50.5,9.5");
}

TEST_F(MapFixture, SavedPositionIsReadToTheTileCentre) {
  struct Case {
    const char* text;
    engine::Vec2 at;
  };
  // Each coordinate is floored and then moved by half a tile: 50.9 becomes 50, then 50.5. Flooring
  // matters below zero, where -0.2 goes to -1 and then -0.5, while cutting off the fraction would
  // give 0.5. A third number is ignored.
  for (Case k : {Case{"50.9,9.1", {50.5f, 9.5f}}, Case{"20,7", {20.5f, 7.5f}},
                 Case{"-0.2,3.99", {-0.5f, 3.5f}}, Case{"30.5,20.5,1", {30.5f, 20.5f}}}) {
    ASSERT_TRUE(movement().SetPlayerPos(k.text)) << k.text;
    EXPECT_EQ(pos(), k.at) << k.text;
  }
}

TEST_F(MapFixture, MalformedSavedPositionStopsTheLoadAndLeavesThePlayer) {
  // Covers a missing or empty second number, a non-number, a wrong separator, a leading space, a
  // value that is not finite, and 1e40, which is too large for a float.
  for (const char* bad : {"44.5", "x,1", "1,", "1;2", "nan,1", "1e40,2", " 1,2"}) {
    EXPECT_FALSE(movement().SetPlayerPos(bad)) << bad;
    EXPECT_EQ(pos(), game::kNewGameSpawn) << bad;
  }
  EXPECT_FALSE(h.errors().empty());
  // Through the hook the same bad text throws, where the direct call returns false.
  EXPECT_THROW(gc.hooks.world.setPlayerPos("44.5"), std::exception);
}

TEST_F(MapFixture, EmptySavedPositionOnlyBringsTheFollower) {
  // Starts at a value the hook below does not supply, so a 2 at the end shows that the "FavMon"
  // setting reached the summon call.
  int summoned = -2;
  player().summonFollowMon = [&](int i) { summoned = i; };
  gc.hooks.saveLoad.getSetting = [](const std::string& key, int fallback) {
    return key == "FavMon" ? 2 : fallback;
  };
  EXPECT_TRUE(movement().SetPlayerPos(""));
  EXPECT_EQ(pos(), game::kNewGameSpawn);
  EXPECT_EQ(summoned, 2);
}

TEST_F(MapFixture, PlacingThePlayerFiresTheStepTriggersThere) {
  const int before = gc.stepsSinceBattle;
  ASSERT_TRUE(movement().SetPlayerPos("40.5,10.5"));
  EXPECT_EQ(gc.stepsSinceBattle, before + 1);
}

TEST_F(MapFixture, DumpNamesMapAndPlayer) {
  // The first frame turns the player and the second starts the step, so the dump catches the
  // player in motion.
  h.Hold(engine::Key::Right, 2);
  engine::JsonWriter out;
  // WriteWorldDump adds its keys to an object that the caller opens and closes.
  out.BeginObject();
  game::WriteWorldDump(world, out);
  out.EndObject();
  const std::string& s = out.str();
  EXPECT_NE(s.find("\"map\": 0"), std::string::npos) << s;
  EXPECT_NE(s.find("\"facing\": \"Right\""), std::string::npos) << s;
  EXPECT_NE(s.find("\"moving\": true"), std::string::npos) << s;
  EXPECT_NE(s.find("\"running\": false"), std::string::npos) << s;
}

TEST(PositionText, ParsesTwoNumbersOrExplains) {
  engine::Vec2 at;
  std::string error;
  EXPECT_TRUE(game::ParsePositionText("12.5,3", at, error));
  EXPECT_EQ(at, (engine::Vec2{12.5f, 3}));
  EXPECT_FALSE(game::ParsePositionText("12.5", at, error));
  EXPECT_NE(error.find("12.5"), std::string::npos);
}

class FreeFixture : public MapFixture {
 protected:
  FreeFixture() : MapFixture(Free()) {}
  // Static because its result feeds the base constructor, which runs before this class's own part
  // exists.
  static game::WorldOptions Free() {
    game::WorldOptions o;
    o.gridMovement = false;
    return o;
  }
};

TEST_F(FreeFixture, FreeMovementSlidesAtWalkSpeedAndStopsAtWalls) {
  h.Hold(engine::Key::Right, 30);
  h.Step();
  // 30 frames at 60 a second is half a second, so 44.5 + 2 = 46.5. The tolerance is wider than one
  // frame's travel of about 0.067.
  EXPECT_NEAR(pos().x, 44.5f + 4.f * 30 / 60, 0.1f) << "4 units a second";
  EXPECT_EQ(player().animator()->currDir, game::FacingDirection::Right);
  EXPECT_EQ(pos().y, 14.5f);
  h.Hold(engine::Key::Up, 60);  // the house wall stops the body
  EXPECT_LT(pos().y, 15.f);
  h.Step(5);
  const engine::Vec2 still = pos();
  h.Step(5);
  EXPECT_EQ(pos(), still) << "no input, no drift";
}

TEST_F(FreeFixture, SwitchingToGridCentresThePlayer) {
  // Seven frames at 4/60 of a tile move the player about 0.47, to roughly 44.97, well off a tile
  // centre.
  h.Hold(engine::Key::Right, 7);
  movement().isGridMovement = true;
  // Called after the flag is changed, as this is the call that applies the new mode.
  movement().SetMoveState();
  EXPECT_EQ(pos().x - std::floor(pos().x), 0.5f);
  EXPECT_FALSE(movement().freeTrigger->activeSelf());
}

}  // namespace
}  // namespace worldtest

/*
 * Checks two things a battle shows: how a damage number is split into digits, and that the frame
 * names built for typed moves occur in the effects atlas. The atlas is searched as plain text, not
 * parsed, with the moves taken from the fixture's database.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "game/battle/DamageText.h"
#include "game/battle/MoveEffect.h"
#include "game/zephlets/MoveDatabase.h"

namespace battletest {
namespace {

TEST(DamageTextTest, DigitsRunOnesFirstAndKeepTheLastFour) {
  struct Case {
    int damage;
    std::vector<int> digits;
  } cases[] = {
      {0, {0}},
      {7, {7}},
      {10, {0, 1}},
      {305, {5, 0, 3}},
      {9999, {9, 9, 9, 9}},
      {12345, {5, 4, 3, 2}},
      {-42, {2, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(game::DamageText::Digits(c.damage), c.digits) << c.damage;
}

class MoveEffectTest : public BattleFixture {};

// Every move with a type finds all its frames in the art generator's effects atlas.
TEST_F(MoveEffectTest, EveryTypedMoveHasItsEffectFrames) {
  std::ifstream in(std::string(ZEPH_CONTENT_DIR) + "/art/effects.json");
  const std::string atlas((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // An unreadable file also gives an empty string, so this stops before one failure per frame.
  ASSERT_FALSE(atlas.empty());
  for (int list = 0; list < game::MoveDatabase::ListCount; ++list)
    for (const auto& m : Db().Moves().List(list)) {
      const std::string prefix = game::MoveEffect::FramePrefix(*m);
      if (m->type == game::ZephletType::None) {
        EXPECT_EQ(prefix, "") << m->moveName;
        continue;
      }
      for (int f = 0; f < game::MoveEffect::kFrames; ++f) {
        // The quotes belong to the search, so frame 1 can't match inside a name ending in _10.
        const std::string frame = "\"" + prefix + "_" + std::to_string(f) + "\"";
        EXPECT_NE(atlas.find(frame), std::string::npos) << m->moveName << " " << frame;
      }
    }
}

}  // namespace
}  // namespace battletest

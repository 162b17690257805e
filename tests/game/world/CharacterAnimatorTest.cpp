/*
 * Checks how a character's animator picks sprites for walking, holding and pickup, and how turning
 * a character affects the player's input. The sprite tests build one figure with named sprites
 * such as d0 or r1, so the name read back from the renderer tells both the direction and the
 * frame. They set the animator's fields by hand and step the harness at 60 frames a second. The
 * last two tests run on a whole map, where a key press drives the player.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/seq/Scheduler.h"

namespace worldtest {
namespace {

class AnimFixture : public ::testing::Test {
 protected:
  game::CharacterAnimator& Make(game::FacingDirection def = game::FacingDirection::Down) {
    engine::GameObject& o = h.engine().CreateObject("Figure");
    ren = &o.AddComponent<engine::SpriteRenderer>();
    auto& a = o.AddComponent<game::CharacterAnimator>();
    a.defaultDirection = def;
    a.walkDownSprites = {"d0", "d1", "d2", "d3"};
    a.walkRightSprites = {"r0", "r1", "r2", "r3"};
    a.walkUpSprites = {"u0", "u1", "u2", "u3"};
    a.walkLeftSprites = {"l0", "l1", "l2", "l3"};
    a.pickupDown = {"p0", "p1", "p2", "p3"};
    a.SetNewAnimator(nullptr);
    return a;
  }
  testkit::Harness h;
  engine::SpriteRenderer* ren = nullptr;
};

TEST_F(AnimFixture, FigureWithoutADefaultDirectionNeverChangesItsSprite) {
  game::CharacterAnimator& a = Make(game::FacingDirection::None);
  ren->SetSprite("statue");
  a.IsMoving = true;
  a.MoveX = 1;
  h.Step(60);
  EXPECT_EQ(ren->sprite(), "statue");
}

TEST_F(AnimFixture, StartingToWalkRestartsTheLoopAndWalkingOnKeepsIt) {
  game::CharacterAnimator& a = Make();
  h.Step();
  EXPECT_EQ(ren->sprite(), "d0");
  a.MoveX = 1;
  a.MoveY = 0;
  a.IsMoving = true;
  h.Step();
  EXPECT_EQ(ren->sprite(), "r0");
  h.Step(10);  // past 0.16 s
  EXPECT_EQ(ren->sprite(), "r1");
  // Twenty frames in all make 0.333 s, just past the second change at 0.32 s.
  h.Step(10);
  EXPECT_EQ(ren->sprite(), "r2") << "the loop runs on while the figure keeps walking";
  a.IsMoving = false;
  h.Step();
  // Stopping keeps the direction but goes back to its first frame, so r2 becomes r0 and not d0.
  EXPECT_EQ(ren->sprite(), "r0");
}

TEST_F(AnimFixture, FrozenAnimatorLeavesTheSpriteAlone) {
  game::CharacterAnimator& a = Make();
  h.Step();
  a.HoldUpItem();
  a.IsMoving = true;
  h.Step(30);
  EXPECT_EQ(ren->sprite(), "");  // no hold sprite given: the hold pose shows nothing
}

TEST_F(AnimFixture, PickupOfTwoPullsLastsOneAndAHalfSeconds) {
  game::CharacterAnimator& a = Make();
  engine::SeqHandle run = h.engine().scheduler().Start(a.PickupAnim(2));
  // Starting the sequence runs it up to its first wait, so the flag and the first pull sprite are
  // set before a frame has passed.
  EXPECT_TRUE(a.nonMovingAnim);
  EXPECT_EQ(ren->sprite(), "p0");
  h.Step(89);  // 1.483 s
  EXPECT_TRUE(run.IsRunning());
  h.Step(1);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_FALSE(a.nonMovingAnim);
}

TEST_F(AnimFixture, PickupPlaysThePullOrder) {
  game::CharacterAnimator& a = Make();
  h.engine().scheduler().Start(a.PickupAnim(1));
  std::vector<std::string> shown{ren->sprite()};
  for (int i = 0; i < 60; ++i) {
    h.Step();
    // A sprite is recorded only when it changes, so one held for several frames counts once.
    if (ren->sprite() != shown.back()) shown.push_back(ren->sprite());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"p0", "p1", "p2", "p3", "p2", "p1", "p0", "d0"}));
}

TEST_F(MapFixture, TownspersonTurningDoesNotStopThePlayer) {
  engine::GameObject& o = h.engine().CreateObject("Townsperson");
  o.localPosition = {40.5f, 10.5f};
  auto& npc = o.AddComponent<game::CharacterAnimator>();
  h.Press(engine::Key::Right);
  h.Step(3);
  npc.SetFacingDirection(game::FacingDirection::Left);
  h.Step(30);
  h.Release(engine::Key::Right);
  SettleStep();
  EXPECT_GE(pos().x, 46.5f);
}

TEST_F(MapFixture, PlayerTurningCancelsItsMoveInput) {
  h.Press(engine::Key::Right);
  h.Step();
  EXPECT_TRUE(movement().moveButtonsPressed);
  player().animator()->SetFacingDirection(game::FacingDirection::Up);
  EXPECT_FALSE(movement().moveButtonsPressed);
  EXPECT_EQ(movement().input, (engine::Vec2{}));
  // The turn clears the input but keeps the new facing for the animation; up is y 1.
  EXPECT_EQ(movement().freeAnim.moveY, 1);
}

}  // namespace
}  // namespace worldtest

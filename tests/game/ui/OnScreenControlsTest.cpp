#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/ui/CustomCanvasScaler.h"
#include "game/ui/OnScreenControls.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace {

using engine::CanvasScaleMode;
using engine::Vec2;

TEST(CanvasScaler, ScaleByMode) {
  struct Case {
    CanvasScaleMode mode;
    float match;
    Vec2 measured;
    float scale;
  };
  const Vec2 ref{160, 90};
  for (Case k : {Case{CanvasScaleMode::Shrink, 0, {640, 180}, 4},
                 Case{CanvasScaleMode::Expand, 0, {640, 180}, 2},
                 Case{CanvasScaleMode::MatchWidthOrHeight, 0, {640, 180}, 4},
                 Case{CanvasScaleMode::MatchWidthOrHeight, 1, {640, 180}, 2},
                 Case{CanvasScaleMode::MatchWidthOrHeight, 0.5f, {640, 180}, 2.8284271f}}) {
    EXPECT_NEAR(game::CustomCanvasScaler::Scale(k.mode, k.match, k.measured, ref), k.scale, 1e-4f)
        << static_cast<int>(k.mode) << " " << k.match;
  }
}

TEST(CanvasScaler, MeasuresTheCameraThenAnExistingOtherDisplay) {
  const std::vector<Vec2> displays{{1920, 1080}, {800, 600}};
  const Vec2 screen{1280, 720};
  EXPECT_EQ(game::CustomCanvasScaler::MeasuredSize(std::nullopt, 0, displays, screen), screen);
  EXPECT_EQ(game::CustomCanvasScaler::MeasuredSize(Vec2{320, 180}, 0, displays, screen),
            (Vec2{320, 180}));
  EXPECT_EQ(game::CustomCanvasScaler::MeasuredSize(Vec2{320, 180}, 1, displays, screen),
            (Vec2{800, 600}));
  EXPECT_EQ(game::CustomCanvasScaler::MeasuredSize(std::nullopt, 5, displays, screen), screen)
      << "a display that does not exist is ignored";
}

class TouchFixture : public ::testing::Test {
 protected:
  explicit TouchFixture(bool grid = true) : gc(game::CreateGameCore(h.engine())) {
    game::WorldOptions o;
    o.contentDir = ZEPH_CONTENT_DIR;
    o.platform = engine::PlatformType::Mobile;
    o.gridMovement = grid;
    game::SetUpNewGameCore(gc);
    std::string error;
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
    controls = &game::CreateOnScreenControls(h.engine(), gc, *world.player);
    world.player->movement()->SetMoveState();
    h.Step();
  }
  void DPad(Vec2 v) { h.engine().input().SetVirtualVector(game::PlayerMovement::kDPadControl, v); }
  Vec2 pos() { return world.player->gameObject().Position(); }
  void Settle() {
    h.RunUntil([this] { return !world.player->character()->isMoving; }, 120);
  }

  testkit::Harness h;
  game::GameController& gc;
  game::World world;
  game::OnScreenControls* controls = nullptr;
};

TEST_F(TouchFixture, ControlsShowOnMobileWithThePadForGridMovement) {
  EXPECT_TRUE(h.engine().ui().onScreenControlsShown());
  EXPECT_TRUE(controls->dPad->activeSelf());
  EXPECT_FALSE(controls->joyStick->activeSelf());
}

TEST_F(TouchFixture, QuickPadTapOnAnotherDirectionOnlyTurns) {
  DPad({1, 0});
  h.Step();
  DPad({});
  h.Step(20);
  EXPECT_EQ(pos(), game::kNewGameSpawn);
  EXPECT_EQ(world.player->animator()->currDir, game::FacingDirection::Right);
}

TEST_F(TouchFixture, HoldingThePadWalksAfterTheHoldDelay) {
  DPad({0, -1});  // the player already faces down: walks at once
  h.Step(2);
  EXPECT_LT(pos().y, 14.5f);
  DPad({});
  Settle();
  DPad({-1, 0});  // a new direction: turn, then walk once the hold delay is over
  h.Step(4);
  EXPECT_EQ(pos().x, 44.5f);
  h.Step(3);
  EXPECT_LT(pos().x, 44.5f);
  DPad({});
  Settle();
}

TEST_F(TouchFixture, RunButtonTogglesRunning) {
  controls->runButton->OnClick.Invoke();
  EXPECT_TRUE(world.player->character()->isRunning);
  controls->runButton->OnClick.Invoke();
  EXPECT_FALSE(world.player->character()->isRunning);
}

TEST_F(TouchFixture, InteractIconFollowsTheTargetSearch) {
  world.player->animator()->SetFacingDirection(game::FacingDirection::Left);  // the sign
  world.player->CheckIfCanInteractObject(nullptr);
  EXPECT_EQ(controls->interactIcon->sprite, "ui_icon_talk");
}

}  // namespace

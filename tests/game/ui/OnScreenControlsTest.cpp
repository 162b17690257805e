/*
 * Checks the touch controls from layout to effect: how a canvas is scaled, what pad and buttons do
 * to the player and the menus, and whether a watch layout fits its round screen. Touches go in as
 * pointer positions worked out from the laid-out rects, or straight into the virtual pad vector
 * where only the movement matters. Both fixtures build core and world first and the controls last,
 * since these are tied to the player.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/OnScreenDPad.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/DayCycle.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/GameState.h"
#include "game/story/ChoiceBox.h"
#include "game/story/DialogueManager.h"
#include "game/ui/CustomCanvasScaler.h"
#include "game/ui/DialogueUi.h"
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

// The two ratios are 640 / 160 = 4 and 180 / 90 = 2. Shrink takes the larger, Expand the smaller;
// match 0 goes by width, 1 by height, and 0.5 gives the geometric mean, the root of 8, and not the
// average of 3.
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

// With display 0 the camera's size counts if there is one, otherwise the screen's. Another display
// replaces the camera's size, as 800 x 600 does here, but only if its index is in the list.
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
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
    controls = &game::CreateOnScreenControls(h.engine(), gc, *world.player);
    // Puts the movement into its moving state, so that the pad input of the tests can turn and
    // walk the player.
    world.player->movement()->SetMoveState();
    h.Step();
  }
  // Sets the vector that the movement reads, without touching the pad on the screen. It stays set
  // until the next call, so a test lets go with an empty vector.
  void DPad(Vec2 v) { h.engine().input().SetVirtualVector(game::PlayerMovement::kDPadControl, v); }
  // Where a pointer lands on the centre of an object's rect (plus a shift in canvas units).
  Vec2 PointerAt(engine::GameObject& o, Vec2 shift = {}) {
    // Brings the layout up to date first, as the rect could still be the one from before the last
    // change.
    h.engine().ui().Prepare();
    auto* rect = o.GetComponent<engine::UiRect>();
    // Canvas units times the canvas scale give screen units, and dividing by PointerScale gives
    // pointer units: with 4 and 2, the canvas point 10,5 is touched at 20,10.
    float k = rect->canvas()->scaleFactor() / h.engine().ui().PointerScale();
    return (rect->worldRect().Center() + shift) * k;
  }
  // Press and release each get a frame of their own; without the Step between them the button
  // would not see the pointer down.
  void Tap(engine::GameObject& o) {
    Vec2 at = PointerAt(o);
    h.Pointer(0, at, true);
    h.Step();
    h.Pointer(0, at, false);
    h.Step();
  }
  const std::string& SpriteOf(engine::GameObject& o) {
    return o.GetComponent<engine::UiImage>()->sprite;
  }
  Vec2 pos() { return world.player->gameObject().Position(); }
  // Waits for a step between tiles to finish, at most 120 frames, so that the next input meets a
  // standing player.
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
  // Let go after a single frame, before the hold delay is over: the player turns to the right but
  // stays on the spawn tile through the next 20 frames.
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
  // 44.5 is the column of the spawn. After 4 frames the player has only turned; within the next 3
  // the hold delay runs out and the walk begins.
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
  // The search is run by hand after the turn, because setting the facing direction does not move
  // the player and the icon has to change through the search.
  world.player->CheckIfCanInteractObject(nullptr);
  EXPECT_EQ(controls->interactIcon->sprite, "ui_icon_talk");
}

TEST_F(TouchFixture, PadShowsTheArmItSendsAndButtonsShowWhileHeld) {
  engine::GameObject& pad = *controls->dPad;
  // In canvas units y grows downwards, so a shift of -18 lies above the centre and is the up arm.
  // The world's y grows upwards, where walking down lowers it.
  for (auto [shift, sprite] :
       {std::pair{Vec2{0, -18}, "ui_dpad_up"}, std::pair{Vec2{-18, 0}, "ui_dpad_left"}}) {
    h.Pointer(0, PointerAt(pad, shift), true);
    h.Step();
    EXPECT_EQ(SpriteOf(pad), sprite);
    h.Pointer(0, PointerAt(pad, shift), false);
    h.Step();
    EXPECT_EQ(SpriteOf(pad), "ui_dpad");
    // The touch also reached the player, who may be walking; the next arm is tried once that is
    // over.
    Settle();
  }
  engine::GameObject& run = controls->runButton->gameObject();
  h.Pointer(0, PointerAt(run), true);
  h.Step();
  EXPECT_EQ(SpriteOf(run), "ui_button_b_pressed");
  h.Pointer(0, PointerAt(run), false);
  h.Step();
  EXPECT_EQ(SpriteOf(run), "ui_button_b");
}

// The menu button is Escape and the bag button Tab: in free roam only.
TEST_F(TouchFixture, MenuAndBagButtonsOpenWhatTheirKeysOpen) {
  std::vector<std::string> calls;
  gc.hooks.gameWindow.openMenu = [&] { calls.push_back("menu"); };
  gc.hooks.gameWindow.openBagMenu = [&](bool fromBattle) {
    calls.push_back(fromBattle ? "bag from battle" : "bag");
  };
  Tap(controls->menuButton->gameObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"menu"}));
  calls.clear();
  Tap(controls->bagButton->gameObject());
  // The bag opens through the menu: one tap calls openMenu first and openBagMenu after it, with
  // fromBattle false.
  EXPECT_EQ(calls, (std::vector<std::string>{"menu", "bag"}));
  calls.clear();
  // The same button is tapped again outside free roam, where it must call neither hook.
  gc.StartDialogState();
  Tap(controls->menuButton->gameObject());
  EXPECT_TRUE(calls.empty());
  gc.StartFreeRoamState();
}

// A round watch face shows only the circle inscribed in its square screen.
class WatchLayout : public ::testing::Test {
 protected:
  // Watch(h) runs inside the initializer, so platform and screen size are set before the core, the
  // dialogue UI and the controls are built for them.
  WatchLayout() : gc(game::CreateGameCore(Watch(h))) {
    dialogue = &game::CreateDialogueUi(h.engine(), gc).dialogue;
    game::WorldOptions o;
    o.contentDir = ZEPH_CONTENT_DIR;
    o.platform = engine::PlatformType::Watch;
    game::SetUpNewGameCore(gc);
    std::string error;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), gc, o, world, error)) << error;
    controls = &game::CreateOnScreenControls(h.engine(), gc, *world.player);
    h.Step();
  }
  static engine::Engine& Watch(testkit::Harness& harness) {
    harness.engine().app().SetPlatformType(engine::PlatformType::Watch);
    harness.engine().ui().SetScreenSize(512, 512);
    return harness.engine();
  }

  testkit::Harness h;
  game::GameController& gc;
  game::DialogueManager* dialogue = nullptr;
  game::World world;
  game::OnScreenControls* controls = nullptr;
};

TEST_F(WatchLayout, EveryControlAndLabelIsInsideTheRoundFace) {
  // Both boxes are switched on by hand, without a running talk, so that they are laid out and
  // measured with the rest.
  dialogue->dialogBox->SetActive(true);
  dialogue->choiceBox->gameObject().SetActive(true);
  h.Step();
  h.engine().ui().Prepare();
  // An explicit stack in place of recursion: each object puts its children on it, so labels and
  // icons inside a control are measured as well.
  std::vector<engine::GameObject*> todo;
  for (engine::GameObject* o :
       {controls->dPad.Get(), &controls->interactButton->gameObject(),
        &controls->runButton->gameObject(), &controls->menuButton->gameObject(),
        &controls->bagButton->gameObject(), &gc.days().timeLabel->gameObject(),
        &gc.days().dateLabel->gameObject(), dialogue->dialogBox.Get(),
        &dialogue->choiceBox->gameObject()}) {
    todo.push_back(o);
  }
  int checked = 0;
  while (!todo.empty()) {
    engine::GameObject* o = todo.back();
    todo.pop_back();
    for (auto& c : o->children()) todo.push_back(c.get());
    auto* rect = o->GetComponent<engine::UiRect>();
    // An object without a rect or canvas has nothing to measure, but its children are already on
    // the stack and are still visited.
    if (!rect || !rect->canvas()) continue;
    Vec2 canvas = rect->canvas()->size();
    Vec2 centre = canvas * 0.5f;
    // The face is the largest circle inside the canvas. A circle is convex, so a rectangle with
    // its four corners inside lies inside as a whole; the 0.01 allows for float rounding.
    float radius = std::min(canvas.x, canvas.y) * 0.5f;
    const engine::UiRectF& r = rect->worldRect();
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.x, r.Bottom()},
                        Vec2{r.Right(), r.Bottom()}}) {
      EXPECT_LE((corner - centre).Length(), radius + 0.01f)
          << o->name << " corner " << corner.x << "," << corner.y << " on a " << canvas.x << "x"
          << canvas.y << " canvas";
    }
    ++checked;
  }
  // Nine objects are put on the stack at the start, so more than 12 measured shows that the walk
  // reached children too.
  EXPECT_GT(checked, 12);
}

}  // namespace

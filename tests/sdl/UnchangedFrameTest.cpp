/*
 * Checks when the SDL platform draws a new frame and when it leaves the last picture up. A fixture
 * starts an offscreen, software-rendered platform on the harness's engine, builds a small scene
 * and steps it twice, so that tests begin with a finished picture. They then change something, or
 * nothing, and step on. Drawn() is their measure: it compares the count of presented frames before
 * and after one harness step. Time advances by the harness's fixed frame time, so a second can be
 * counted as 60 frames. The last test does without the fixture and leaves the option for unchanged
 * frames at its default.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Lamp.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "platform/sdl/SdlPlatform.h"
#include "testkit/Harness.h"

namespace {

namespace build = engine::uibuild;

// The two names must stand for different pictures: tests swap one for the other to force a visible
// change.
constexpr const char* kStillFigure = "hero_a_walk_down_0";
constexpr const char* kTurnedFigure = "hero_a_walk_up_0";

// Each call returns a new tile, so giving one an animation leaves the other cells of the map as
// they were.
std::shared_ptr<engine::Tile> GroundTile(const std::string& sprite) {
  auto t = std::make_shared<engine::Tile>();
  t->sprite = sprite;
  return t;
}

// A window that leaves its picture up while nothing changes: a camera over a patch of ground,
// a figure, and an interface with a label, a picture and two buttons.
class UnchangedFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SdlOptions o;
    o.width = 640;
    o.height = 360;
    o.offscreen = true;
    o.renderDriver = "software";
    o.contentDir = ZEPH_CONTENT_DIR;
    o.audio = false;
    o.keepUnchangedFrames = true;
    // A failure here ends SetUp with the object pointers still null; GoogleTest then skips the
    // test body but still runs TearDown.
    ASSERT_TRUE(sdl.Init(o, h.engine())) << (h.errors().empty() ? "" : h.errors().back());

    engine::Engine& e = h.engine();
    camera = &e.CreateObject("camera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::PixelPerfectCamera>().SetReference(160);
    map = &e.CreateObject("ground").AddComponent<engine::Tilemap>();
    map->sortingLayerName = "Ground";
    // Covers x from -3 to 2 and y from -2 to 1, 24 tiles in all, so the cell {0, 0} that tests
    // replace already holds a tile.
    for (int y = -2; y < 2; ++y) {
      for (int x = -3; x < 3; ++x) map->SetTile({x, y}, GroundTile(kStillFigure));
    }
    figure = &e.CreateObject("figure");
    figure->SetPosition({1.5f, 0});
    sprite = &figure->AddComponent<engine::SpriteRenderer>(kStillFigure);
    sprite->SetSortingLayer("Player");
    lamp = &e.CreateObject("lamp").AddComponent<engine::Lamp>();
    lamp->radius = 1.5f;

    engine::GameObject& canvas = build::CanvasRoot(e, "canvas", 10);
    label = &build::Label(build::Box(canvas, "label", {0.5f, 0.5f}, {120, 20}, {0, 40}), 10,
                          engine::TextAlign::Center);
    label->text = "Still";
    picture = &build::Image(build::Box(canvas, "picture", {0.5f, 0.5f}, {40, 10}), "", false);
    picture->color = engine::Color::FromRgba8(40, 120, 200);
    first = &build::Button(build::Box(canvas, "first", {0.5f, 0.5f}, {60, 16}, {-40, -40}), "First",
                           {});
    second = &build::Button(build::Box(canvas, "second", {0.5f, 0.5f}, {60, 16}, {40, -40}),
                            "Second", {});
    // Focus starts on the first button so that moving it to the second is a real change later.
    e.ui().SetFocus(first);
    // Uses up the drawing of the new scene, which would otherwise count as a change in the test's
    // first frame.
    h.Step(2);
  }
  void TearDown() override { sdl.Shutdown(); }

  // Steps one frame; whether it was drawn and presented.
  bool Drawn() {
    const long before = sdl.framesPresented();
    h.Step();
    return sdl.framesPresented() > before;
  }

  // Declared before sdl and so destroyed after it: the engine handed to sdl.Init outlives the
  // platform.
  testkit::Harness h;
  platform::SdlPlatform sdl;
  engine::GameObject* camera = nullptr;
  engine::GameObject* figure = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Tilemap* map = nullptr;
  engine::Lamp* lamp = nullptr;
  engine::UiText* label = nullptr;
  engine::UiImage* picture = nullptr;
  engine::UiButton* first = nullptr;
  engine::UiButton* second = nullptr;
};

TEST_F(UnchangedFrames, AStillSceneIsLeftUpUntilASecondHasGone) {
  int drawn = 0;
  for (int frame = 0; frame < 50; ++frame) drawn += Drawn();
  EXPECT_EQ(drawn, 0);
  // At least 50 rather than exactly 50, because a step in SetUp may have been left up as well.
  EXPECT_GE(sdl.framesLeftUp(), 50);
  // Drawn again once a second anyway, in case the window system lost the picture.
  for (int frame = 0; frame < 30; ++frame) drawn += Drawn();
  // The 80 frames last about 1.33 s, enough for one redraw that falls due after a second but not
  // for two.
  EXPECT_EQ(drawn, 1);
}

// Whatever the world or the interface shows differently draws the next frame, and only that
// one: the frame after it is left up again.
TEST_F(UnchangedFrames, EveryVisibleChangeIsDrawnOnce) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in order on one scene and nothing is undone between them. So the figure is
  // hidden only after its own cases, and the picture only after its fill has changed; the other
  // way round those changes would not show.
  const Case cases[] = {
      {"the figure moves a pixel",
       [&] {
         figure->SetPosition({1.5f + 1.f / 16, 0});
       }},
      {"the figure turns", [&] { figure->rotation = 90; }},
      {"the figure grows",
       [&] {
         figure->localScale = {2, 2};
       }},
      {"the figure flips", [&] { sprite->flipX = !sprite->flipX; }},
      {"the figure fades", [&] { sprite->color.a = 0.5f; }},
      {"the figure shows another frame", [&] { sprite->SetSprite(kTurnedFigure); }},
      {"the figure glows", [&] { sprite->SetFloat("_Flash", 0.5f); }},
      {"the figure is hidden", [&] { figure->SetActive(false); }},
      {"a tile is laid",
       [&] {
         map->SetTile({0, 0}, GroundTile(kTurnedFigure));
       }},
      {"the ground is tinted", [&] { map->color = engine::Color::FromRgba8(200, 200, 200); }},
      {"the camera moves",
       [&] {
         camera->SetPosition({0.5f, 0});
       }},
      {"night falls", [&] { h.engine().render().globalLightIntensity = 0.3f; }},
      {"the lamp dims", [&] { lamp->intensity = 0.5f; }},
      {"the lamp moves",
       [&] {
         lamp->gameObject().SetPosition({-1, 0});
       }},
      {"the background changes", [&] { h.engine().render().backgroundColor.r = 0.5f; }},
      {"the label says more", [&] { label->text = "Still here"; }},
      {"the label reveals less", [&] { label->maxVisibleCharacters = 3; }},
      {"the label is recoloured", [&] { label->color = engine::Color::FromRgba8(250, 0, 0); }},
      {"the picture empties", [&] { picture->fillAmount = 0.5f; }},
      {"the picture is hidden", [&] { picture->gameObject().SetActive(false); }},
      {"the focus moves", [&] { h.engine().ui().SetFocus(second); }},
      {"a button is pressed down",
       [&] {
         second->gameObject().localScale = {0.9f, 0.9f};
       }},
      {"an event arrives",
       [&] {
         // Nothing in the scene changes here, so the event alone has to bring about the frame. SDL
         // copies it into its queue, which is why a local variable will do.
         SDL_Event e{};
         e.type = SDL_USEREVENT;
         SDL_PushEvent(&e);
       }},
  };
  // The 23 cases take 46 frames, less than the second after which even a still picture is drawn
  // again, so that redraw does not upset a result.
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(Drawn()) << c.what;
    EXPECT_FALSE(Drawn()) << c.what;
  }
}

// An animated tile is drawn again exactly on the frames where it turns, not in between.
TEST_F(UnchangedFrames, AnAnimatedTileIsDrawnWhenItTurns) {
  auto water = GroundTile(kStillFigure);
  // At 60 steps a second the two frames last 12 and 18 steps, a cycle of 30.
  water->animation.frames = {{kStillFigure, 0.2f}, {kTurnedFigure, 0.3f}};
  map->SetTile({0, 0}, water);
  ASSERT_TRUE(Drawn());  // the new tile
  // Read after the step, so it names the sprite that is on screen when the loop starts.
  std::string shown = water->animation.FrameAt(h.engine().time().unscaledTime).sprite;
  int turns = 0;
  for (int frame = 0; frame < 50; ++frame) {
    const bool drawn = Drawn();
    const std::string now = water->animation.FrameAt(h.engine().time().unscaledTime).sprite;
    // Checks both ways: a turn without a draw fails, and so does a draw without a turn.
    EXPECT_EQ(drawn, now != shown) << "frame " << frame;
    turns += now != shown;
    shown = now;
  }
  // Without this the loop would also pass on a tile that never turned. 50 steps hold a whole cycle
  // of 30 and more, so at least two turns fall among them.
  EXPECT_GE(turns, 2);
}

// Without the option every frame is drawn, as screenshots and benchmarks need.
TEST(UnchangedFramesOff, EveryFrameIsDrawn) {
  testkit::Harness h;
  platform::SdlPlatform sdl;
  platform::SdlOptions o;
  o.width = 320;
  o.height = 180;
  o.offscreen = true;
  o.renderDriver = "software";
  o.contentDir = ZEPH_CONTENT_DIR;
  o.audio = false;
  ASSERT_TRUE(sdl.Init(o, h.engine()));
  h.Step(20);
  EXPECT_EQ(sdl.framesPresented(), 20);
  EXPECT_EQ(sdl.framesLeftUp(), 0);
  // No TearDown runs for this test, so the platform is shut down by hand while its engine still
  // exists.
  sdl.Shutdown();
}

}  // namespace

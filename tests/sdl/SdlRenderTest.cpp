#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Lamp.h"
#include "engine/render/PixelPerfectCamera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiles/Tilemap.h"
#include "platform/sdl/SdlPlatform.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;

struct DrawnRgb {
  int r, g, b;
};

void PrintTo(const DrawnRgb& c, std::ostream* os) {
  *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

void Fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
}

// A tiny atlas: three plain tiles, a tile marked in its top-left quarter, and a figure
// whose pivot is at its feet.
void WriteAtlas(const fs::path& dir) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 16, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  Fill(s, 0, 0, 16, 16, 255, 0, 0);
  Fill(s, 16, 0, 16, 16, 0, 255, 0);
  Fill(s, 32, 0, 16, 16, 0, 0, 255);
  Fill(s, 48, 0, 16, 16, 0, 0, 0);
  Fill(s, 48, 0, 8, 8, 255, 255, 255);
  Fill(s, 64, 0, 16, 16, 255, 255, 0);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "fixture.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  std::ofstream(dir / "fixture.json") << R"({"image": "fixture.png", "frames": {
    "red_tile": {"x": 0, "y": 0, "w": 16, "h": 16},
    "green_tile": {"x": 16, "y": 0, "w": 16, "h": 16},
    "blue_tile": {"x": 32, "y": 0, "w": 16, "h": 16},
    "corner": {"x": 48, "y": 0, "w": 16, "h": 16},
    "hero": {"x": 64, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 1]}}})";
}

std::shared_ptr<engine::Tile> MakeTile(const std::string& sprite) {
  auto t = std::make_shared<engine::Tile>();
  t->sprite = sprite;
  return t;
}

class SdlRender : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("zeph_sdl_" + std::to_string(getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "art");
    WriteAtlas(root / "art");
    if (HasFatalFailure()) return;

    platform::SdlOptions o;
    o.width = 640;
    o.height = 360;
    o.offscreen = true;
    o.renderDriver = GetParam();
    o.contentDir = root.string();
    o.audio = false;
    o.ui = false;
    if (!sdl.Init(o, h.engine())) GTEST_SKIP() << GetParam() << " cannot draw here";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer(), &info);
    if (std::string(info.name) != GetParam()) GTEST_SKIP() << "got " << info.name;

    auto& cam = h.engine().CreateObject("camera");
    cam.AddComponent<engine::Camera>();
    cam.AddComponent<engine::PixelPerfectCamera>().SetReference(160);

    map = &h.engine().CreateObject("ground").AddComponent<engine::Tilemap>();
    map->sortingLayerName = "Ground";
    auto red = MakeTile("red_tile");
    for (int y = -2; y < 2; ++y) {
      for (int x = -3; x < 3; ++x) map->SetTile({x, y}, red);
    }
    map->SetTile({1, 0}, MakeTile("green_tile"));
    map->SetTile({-2, 1}, MakeTile("corner"), engine::TileFlip::Horizontal);

    auto& hero = h.engine().CreateObject("hero");
    hero.SetPosition({2.5f, -1});
    hero.AddComponent<engine::SpriteRenderer>("hero").SetSortingLayer("Player");
    auto& sign = h.engine().CreateObject("sign");
    sign.SetPosition({-0.5f, -1.5f});
    auto& signSprite = sign.AddComponent<engine::SpriteRenderer>("corner");
    signSprite.SetSortingLayer("Objects");
    signSprite.flipX = true;
  }

  void TearDown() override {
    sdl.Shutdown();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  void Frame() {
    h.Step();
    ASSERT_TRUE(sdl.ReadPixels(pixels, width, height));
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 360);
  }

  // The colour at a world point: camera at the origin, 16 pixels a unit, scaled twice.
  DrawnRgb At(float x, float y) const {
    // Target row r shows world y from (89 - r) / 16 to (90 - r) / 16.
    int px = 2 * (160 + static_cast<int>(std::floor(x * 16)));
    int py = 2 * (89 - static_cast<int>(std::floor(y * 16)));
    const uint8_t* p = &pixels[(static_cast<size_t>(py) * width + px) * 4];
    return {p[0], p[1], p[2]};
  }

  testkit::Harness h;
  platform::SdlPlatform sdl;
  fs::path root;
  engine::Tilemap* map = nullptr;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

MATCHER_P3(IsRgb, r, g, b, "") {
  return arg.r == r && arg.g == g && arg.b == b;
}

TEST_P(SdlRender, KnownTilesAndSpritesLandWhereTheyMust) {
  Frame();
  EXPECT_THAT(At(0.5f, 0.5f), IsRgb(255, 0, 0));
  EXPECT_THAT(At(1.5f, 0.5f), IsRgb(0, 255, 0));
  EXPECT_THAT(At(1.05f, 0.95f), IsRgb(0, 255, 0));  // the green cell's own corners
  EXPECT_THAT(At(1.95f, 0.05f), IsRgb(0, 255, 0));
  EXPECT_THAT(At(2.05f, 0.5f), IsRgb(255, 0, 0));
  // The figure stands on its feet: it fills the cell above its position, not around it.
  EXPECT_THAT(At(2.5f, -0.5f), IsRgb(255, 255, 0));
  EXPECT_THAT(At(2.5f, -1.5f), IsRgb(255, 0, 0));
  // The flipped tile and the flipped sprite show their mark top-right.
  EXPECT_THAT(At(-1.25f, 1.75f), IsRgb(255, 255, 255));
  EXPECT_THAT(At(-1.75f, 1.75f), IsRgb(0, 0, 0));
  EXPECT_THAT(At(-0.25f, -1.25f), IsRgb(255, 255, 255));
  EXPECT_THAT(At(-0.75f, -1.25f), IsRgb(0, 0, 0));
  // Beyond the map: the background.
  EXPECT_THAT(At(6.5f, 0.5f), IsRgb(0, 0, 0));
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_P(SdlRender, AnEditedTileIsDrawnAgain) {
  Frame();
  map->SetTile({0, 0}, MakeTile("blue_tile"));
  Frame();
  EXPECT_THAT(At(0.5f, 0.5f), IsRgb(0, 0, 255));
  EXPECT_THAT(At(1.5f, 0.5f), IsRgb(0, 255, 0));
  EXPECT_THAT(At(-0.5f, 0.5f), IsRgb(255, 0, 0));
}

TEST_P(SdlRender, TheCameraMovesTheWorldByWholePixels) {
  h.engine().activeScene().Find("camera")->SetPosition({1, 0});
  Frame();
  // What stood at x = 1.5 now stands where x = 0.5 stood.
  int px = 2 * (160 + 8), py = 2 * (90 - 8);
  const uint8_t* p = &pixels[(static_cast<size_t>(py) * width + px) * 4];
  EXPECT_EQ(p[1], 255);
  EXPECT_EQ(p[0], 0);
}

TEST_P(SdlRender, NightDarkensTheWorldAndALampLightsItsSpot) {
  h.engine().render().globalLightIntensity = 0.25f;
  auto& lamp = h.engine().CreateObject("lamp");
  lamp.SetPosition({-2.5f, -1.5f});
  lamp.AddComponent<engine::Lamp>().radius = 1.5f;
  Frame();
  DrawnRgb dark = At(2.5f, 1.5f);
  // Night lifts onto the moonlit floor: a quarter of the light is more than a quarter drawn.
  engine::Color drawn = h.engine().render().DrawnLight();
  EXPECT_NEAR(dark.r, 255 * drawn.r, 2);
  EXPECT_GT(dark.r, 64 + 16);
  EXPECT_LT(dark.r, 200);
  EXPECT_EQ(dark.g, 0);
  EXPECT_GT(At(-2.5f, -1.5f).r, 240);
  EXPECT_LT(At(-2.5f, -1.5f).r - At(-1.5f, -1.5f).r, 256);
  EXPECT_GT(At(-2.5f, -1.5f).r, At(-1.2f, -1.5f).r);
}

TEST_P(SdlRender, ScreenshotIsThePngOfTheFrame) {
  Frame();
  std::string file = (root / "shot.png").string();
  ASSERT_TRUE(sdl.SaveScreenshot(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 360);
  const auto* p =
      static_cast<const uint8_t*>(s->pixels) + 2 * (90 - 8) * s->pitch + 2 * (160 + 24) * 4;
  EXPECT_EQ(p[0], 0);
  EXPECT_EQ(p[1], 255);
  EXPECT_EQ(p[2], 0);
  SDL_FreeSurface(s);
}

// Only the bars beside the world are cleared, so they must be black whatever the window
// held before (here a red left over), and the world between them drawn whole.
TEST_P(SdlRender, TheLetterboxBarsAreBlackOverAnOldPicture) {
  // Mesa's GL under the offscreen video driver shows an old pixel now and then right after
  // a resize, whatever is drawn (a whole-window clear included), so the bars are checked
  // where the resized window's pixels are the renderer's own.
  if (std::string(GetParam()) != "software") GTEST_SKIP() << "resized GL windows lag";
  SDL_SetWindowSize(sdl.window(), 482, 482);
  h.Step();  // the window takes its new size
  SDL_SetRenderTarget(sdl.renderer(), nullptr);
  SDL_SetRenderDrawColor(sdl.renderer(), 0, 0, 255, 255);
  SDL_RenderClear(sdl.renderer());
  h.Step();
  ASSERT_TRUE(sdl.ReadPixels(pixels, width, height));
  ASSERT_EQ(width, 482);
  ASSERT_EQ(height, 482);
  auto rgb = [&](int x, int y) {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return DrawnRgb{p[0], p[1], p[2]};
  };
  // Scale 3 fills 480 of the 482 pixels each way: a bar of one on every side.
  for (int k : {0, 100, 241, 481}) {
    EXPECT_THAT(rgb(0, k), IsRgb(0, 0, 0)) << "left " << k;
    EXPECT_THAT(rgb(481, k), IsRgb(0, 0, 0)) << "right " << k;
    EXPECT_THAT(rgb(k, 0), IsRgb(0, 0, 0)) << "top " << k;
    EXPECT_THAT(rgb(k, 481), IsRgb(0, 0, 0)) << "bottom " << k;
  }
  EXPECT_THAT(rgb(241 + 24, 241 - 24), IsRgb(255, 0, 0));  // the red cell at (0.5, 0.5)
}

// The chunk cache must draw an animated cell again when its frame turns, and only the frames
// the clock names: 0.25 s blue, 0.5 s green, then blue again.
TEST_P(SdlRender, AnAnimatedTileTurnsItsFramesOnTheClock) {
  auto water = MakeTile("blue_tile");
  water->animation.frames = {{"blue_tile", 0.25f}, {"green_tile", 0.5f}};
  map->SetTile({0, 0}, water);
  std::vector<DrawnRgb> seen;
  for (int frame = 0; frame < 50; ++frame) {
    Frame();
    if (frame % 10 == 0) seen.push_back(At(0.5f, 0.5f));
  }
  // Frames 0, 10 (to 0.25 s) blue; 20, 30, 40 (to 0.75 s) green; the neighbour stays red.
  EXPECT_THAT(seen, ::testing::ElementsAre(IsRgb(0, 0, 255), IsRgb(0, 0, 255), IsRgb(0, 255, 0),
                                           IsRgb(0, 255, 0), IsRgb(0, 255, 0)));
  EXPECT_THAT(At(-0.5f, 0.5f), IsRgb(255, 0, 0));
  for (int frame = 0; frame < 5; ++frame) Frame();  // 55 frames: 0.17 s into the second loop
  EXPECT_THAT(At(0.5f, 0.5f), IsRgb(0, 0, 255));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlRender, ::testing::Values("software", "opengl"));

}  // namespace

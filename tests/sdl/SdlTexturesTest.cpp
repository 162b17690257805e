/*
 * Checks how sprite atlases on disk become textures and named frames. Each test writes small PNG
 * images and JSON frame lists into its own scratch directory, has LoadAll read that directory,
 * then looks frames up by name and checks their geometry, opacity or absence. The fixture supplies
 * a software renderer drawing into a 64 x 64 surface, and a log listener that collects messages
 * for the tests to compare. Art files must be written before LoadAll, and the textures must be
 * unloaded while the renderer still exists.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "platform/sdl/SdlTextures.h"

namespace {

namespace fs = std::filesystem;

// Atlas textures on a software renderer over a plain surface: no window needed.
class SdlTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's files.
    dir = fs::temp_directory_path() /
          ("zeph_tex_" + std::to_string(getpid()) + "_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // Entries are kept whatever their level, so a mere warning also counts in the checks on
    // errors.
    log.AddListener([this](const engine::LogEntry& e) { errors.push_back(e.message); });
  }
  void TearDown() override {
    // Runs even when SetUp stopped early, hence the null checks. The order matters: textures
    // belong to the renderer, and the renderer draws into target, so each goes before what it
    // depends on.
    textures.Unload();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    fs::remove_all(dir);
  }
  void WritePng(const std::string& name, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir / name).string().c_str()), 0);
    SDL_FreeSurface(s);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }

  fs::path dir;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::Log log;
  std::vector<std::string> errors;
  platform::SdlTextures textures;
};

TEST_F(SdlTexturesTest, WithoutArtTheBuiltInFramesAndPlaceholderExist) {
  // A directory that does not exist counts as having no art: loading succeeds and logs nothing.
  EXPECT_TRUE(textures.LoadAll(renderer, (dir / "missing").string(), log));
  const platform::SdlSprite* white = textures.Find(engine::kWhiteFrame);
  ASSERT_NE(white, nullptr);
  EXPECT_NE(white->texture, nullptr);
  EXPECT_NE(textures.Placeholder().texture, nullptr);
  EXPECT_EQ(textures.Find("grass"), nullptr);
  EXPECT_EQ(textures.FindOrPlaceholder("grass").texture, textures.Placeholder().texture);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SdlTexturesTest, LoadsAPngAtlasWithItsFrameIndex) {
  WritePng("terrain.png", 32, 16);
  // The frame ends at x = 16 + 16 = 32, exactly the image's width, so it still fits.
  Write("terrain.json", R"({"image": "terrain.png", "frames": {
    "grass": {"x": 16, "y": 0, "w": 16, "h": 16, "pivot": [0.25, 1], "border": [1, 2, 3, 4]}}})");
  ASSERT_TRUE(textures.LoadAll(renderer, dir.string(), log));
  const platform::SdlSprite* grass = textures.Find("grass");
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->rect.x, 16);
  EXPECT_EQ(grass->rect.w, 16);
  EXPECT_FLOAT_EQ(grass->pivotX, 0.25f);
  EXPECT_FLOAT_EQ(grass->pivotY, 1);
  EXPECT_EQ(grass->border[1], 2);
  EXPECT_EQ(grass->border[3], 4);
  int w = 0, h = 0;
  SDL_QueryTexture(grass->texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 16);
}

TEST_F(SdlTexturesTest, FramesOutsideTheImageAndMissingImagesAreReported) {
  WritePng("small.png", 16, 16);
  // The overhang frame would end at x = 8 + 16 = 24 in an image 16 wide. The a_ and b_ prefixes
  // give the files a name order, which the checks on errors[0] and errors[1] expect the reports to
  // follow.
  Write("a_small.json", R"({"image": "small.png", "frames": {
    "inside": {"x": 0, "y": 0, "w": 16, "h": 16},
    "overhang": {"x": 8, "y": 0, "w": 16, "h": 16}}})");
  Write("b_lost.json",
        R"({"image": "lost.png", "frames": {"x": {"x": 0, "y": 0, "w": 1, "h": 1}}})");
  // One bad frame makes the whole load return false, yet the good frame beside it stays usable.
  EXPECT_FALSE(textures.LoadAll(renderer, dir.string(), log));
  EXPECT_NE(textures.Find("inside"), nullptr);
  EXPECT_EQ(textures.Find("overhang"), nullptr);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("a_small.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("overhang"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("b_lost.json"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("lost.png"), std::string::npos) << errors[1];
}

// Frames known to be opaque may be drawn without blending; a single see-through pixel in a
// frame (or in a panel's centre) must keep it blended.
TEST_F(SdlTexturesTest, FramesKnowWhetherTheyAreOpaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
  SDL_Rect hole{20, 3, 1, 1};  // inside "holed"
  // SDL_FillRect overwrites pixels without blending, so this really leaves alpha 0 in the image.
  SDL_FillRect(s, &hole, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_Rect corner{32, 0, 1, 1};  // a corner of "panel", outside its centre
  SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  ASSERT_EQ(IMG_SavePNG(s, (dir / "ui.png").string().c_str()), 0);
  SDL_FreeSurface(s);
  // With 4-pixel borders the panel's centre spans x 36 to 43 and y 4 to 11, which misses the clear
  // pixel at (32, 0). The hole at (20, 3) lies in the holed frame, which has no border, so its
  // centre is see-through too.
  Write("ui.json", R"({"image": "ui.png", "frames": {
    "solid": {"x": 0, "y": 0, "w": 16, "h": 16},
    "holed": {"x": 16, "y": 0, "w": 16, "h": 16},
    "panel": {"x": 32, "y": 0, "w": 16, "h": 16, "border": [4, 4, 4, 4]}}})");
  ASSERT_TRUE(textures.LoadAll(renderer, dir.string(), log));
  EXPECT_TRUE(textures.Find("solid")->opaque);
  EXPECT_FALSE(textures.Find("holed")->opaque);
  EXPECT_FALSE(textures.Find("holed")->opaqueCenter);
  EXPECT_FALSE(textures.Find("panel")->opaque);
  EXPECT_TRUE(textures.Find("panel")->opaqueCenter);
}

}  // namespace

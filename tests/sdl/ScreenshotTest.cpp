#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The game as a tester starts it: a screenshot of the first second of a new game, taken by
// the real executable with whatever video driver this test runs under.
TEST(Screenshot, ExecutableWritesANonBlankPicture) {
  fs::path shot = fs::temp_directory_path() / ("zeph_shot_" + std::to_string(getpid()) + ".png");
  fs::remove(shot);
  std::string cmd = std::string(ZEPHLETS_EXE) + " --screenshot " + shot.string() + " --frames 30";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_GE(rgba->w, 320);
  std::set<uint32_t> colours;
  for (int y = 0; y < rgba->h; y += 4) {
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) +
                                                  y * rgba->pitch);
    for (int x = 0; x < rgba->w; x += 4) colours.insert(row[x]);
  }
  SDL_FreeSurface(rgba);
  fs::remove(shot);
  EXPECT_GT(colours.size(), 8u) << "the screenshot is (nearly) blank";
}

namespace {

// A picture the executable took: 8-bit RGBA rows, or empty with the reason in error.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string error;

  bool Clear(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return p[0] == 0 && p[1] == 0 && p[2] == 0;  // the background: no palette colour is black
  }
};

Picture Shoot(const std::string& args) {
  Picture pic;
  fs::path shot = fs::temp_directory_path() /
                  ("zeph_shot_" + std::to_string(getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  fs::remove(shot);
  std::string cmd = std::string(ZEPHLETS_EXE) + " --screenshot " + shot.string() + " " + args;
  int status = std::system(cmd.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    pic.error = "failed: " + cmd;
    return pic;
  }
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  fs::remove(shot);
  if (!loaded) {
    pic.error = IMG_GetError();
    return pic;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  pic.w = rgba->w;
  pic.h = rgba->h;
  pic.rgba.resize(static_cast<size_t>(pic.w) * pic.h * 4);
  for (int y = 0; y < pic.h; ++y)
    std::memcpy(&pic.rgba[static_cast<size_t>(y) * pic.w * 4],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(pic.w) * 4);
  SDL_FreeSurface(rgba);
  return pic;
}

}  // namespace

// In the middle of the town square at noon every bit of ground is drawn: no 8 x 8 block of
// the picture is the background (the clock's corner left aside).
TEST(Screenshot, TheTownSquareAtNoonShowsNoClearColour) {
  Picture pic = Shoot("--frames 30 --map 2 --pos 136.5,14.5 --time 12:00");
  ASSERT_TRUE(pic.error.empty()) << pic.error;
  int clearBlocks = 0;
  for (int by = 0; by + 8 <= pic.h; by += 8) {
    for (int bx = 0; bx + 8 <= pic.w; bx += 8) {
      if (bx > pic.w * 3 / 5 && by < pic.h / 4) continue;  // the clock and the date
      bool all = true;
      for (int y = by; y < by + 8 && all; ++y)
        for (int x = bx; x < bx + 8 && all; ++x) all = pic.Clear(x, y);
      clearBlocks += all;
    }
  }
  EXPECT_EQ(clearBlocks, 0);
}

// The player's house is smaller than the view: it sits in the middle, with as much background
// left of it as right, and above as below.
TEST(Screenshot, AHouseInteriorIsCentredInTheView) {
  Picture pic = Shoot("--frames 30 --map 5 --time 12:00");
  ASSERT_TRUE(pic.error.empty()) << pic.error;
  auto firstDrawn = [&](int x, int y, int dx, int dy) {
    int n = 0;
    while (x >= 0 && y >= 0 && x < pic.w && y < pic.h && pic.Clear(x, y)) x += dx, y += dy, ++n;
    return n;
  };
  const int left = firstDrawn(0, pic.h / 2, 1, 0), right = firstDrawn(pic.w - 1, pic.h / 2, -1, 0);
  // Down the house's left edge: the hot bar covers the bottom of the middle.
  const int column = left + 2;
  const int top = firstDrawn(column, 0, 0, 1), bottom = firstDrawn(column, pic.h - 1, 0, -1);
  EXPECT_GT(left, 0) << "the house fills the view: nothing to centre";
  EXPECT_GT(top, 0);
  EXPECT_NEAR(left, right, 4);
  EXPECT_NEAR(top, bottom, 4);
}

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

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

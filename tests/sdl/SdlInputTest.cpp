#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "platform/sdl/SdlInput.h"
#include "testkit/Harness.h"

namespace {

// SDL events fed as the platform's poll would at the start of each frame.
class SdlInputFeed : public ::testing::Test {
 protected:
  SdlInputFeed() {
    platform::SdlView view;
    view.windowWidth = 200;
    view.windowHeight = 100;
    sdl.SetView(view);
  }
  void Poll(std::initializer_list<SDL_Event> events) {
    sdl.BeginFrame(h.engine());
    for (const SDL_Event& e : events) sdl.HandleEvent(e, h.engine());
    h.Step();
  }
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = 0.5f;
    return e;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
  }
  std::string PointerTrace(int id) const {
    const engine::Pointer* p = input().FindPointer(id);
    if (!p) return "-";
    return std::string(p->pressedThisFrame ? "P" : "") + (p->releasedThisFrame ? "R" : "") +
           (p->down ? "H" : ".");
  }
  engine::Input& input() const { return const_cast<testkit::Harness&>(h).engine().input(); }

  testkit::Harness h;
  platform::SdlInput sdl;
};

TEST_F(SdlInputFeed, KeyTappedWithinOnePollIsHeldForThatFrame) {
  Poll({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyEvent(SDL_KEYUP, SDL_SCANCODE_W)});
  EXPECT_TRUE(input().GetKey(engine::Key::W));
  EXPECT_TRUE(input().GetKeyDown(engine::Key::W));
  Poll({});
  EXPECT_FALSE(input().GetKey(engine::Key::W));
  EXPECT_TRUE(input().GetKeyUp(engine::Key::W));
}

// A finger lifted in the frame it touched down keeps its pointer until its release has been
// shown, so the next finger gets a pointer of its own instead of ending in that release.
TEST_F(SdlInputFeed, TappedFingerKeepsItsPointerUntilItsReleaseShows) {
  Poll({Finger(SDL_FINGERDOWN, 100, 0.25f), Finger(SDL_FINGERUP, 100, 0.25f)});
  EXPECT_EQ(PointerTrace(0), "PH");
  Poll({Finger(SDL_FINGERDOWN, 101, 0.75f)});
  EXPECT_EQ(PointerTrace(0), "R.");
  EXPECT_EQ(PointerTrace(1), "PH");
  ASSERT_NE(input().FindPointer(1), nullptr);
  EXPECT_FLOAT_EQ(input().FindPointer(1)->position.x, 150);
  Poll({Finger(SDL_FINGERUP, 101, 0.75f)});
  EXPECT_EQ(PointerTrace(0), "-");
  EXPECT_EQ(PointerTrace(1), "R.");
  Poll({Finger(SDL_FINGERDOWN, 102, 0.5f)});
  EXPECT_EQ(PointerTrace(0), "PH") << "ids are reused once free";
}

}  // namespace

// What a player sees, rendered for real offscreen: the sign's dialogue box and the world at
// night, checked from the pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/story/DialogueManager.h"
#include "game/ui/DialogueUi.h"
#include "game/world/MapManager.h"
#include "game/world/MapSign.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlTextAtlas.h"
#include "platform/sdl/SdlUiTexts.h"
#include "testkit/Harness.h"

namespace {

// Channels run from 0 to 255. The order means nothing as colour; it only lets Rgb be a std::map
// key when pixels are counted.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
  bool operator==(const Rgb&) const = default;
};

// Undoes the sRGB curve, giving 0 to 1. Dark values take the straight branch: 10 is 0.0392 of full
// scale and becomes about 0.0030.
double Linear(int c8) {
  double c = c8 / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The three weights add up to 1, so white gives 1 and black 0.
double Luminance(Rgb c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}
// Ratio of the lighter to the darker luminance, so the order of the arguments does not matter.
// Equal colours give 1, black and white 1.05 / 0.05 = 21.
double Contrast(Rgb a, Rgb b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Straight-line distance between the raw channel values; black to white is about 442, the scale on
// which the limits 60 and 40 below are to be read.
double Distance(Rgb a, Rgb b) {
  return std::sqrt(
      double((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)));
}

struct Layout {
  engine::PlatformType platform;
  int width, height;
};

// The game as the windowed runner builds it (core, dialogue, world), drawn by the software
// renderer into a hidden window.
class PlayerView : public ::testing::Test {
 protected:
  // The platform is initialised on the engine before the game is built, and the dialogue UI exists
  // before CreateWorld runs. False means that SDL could not start; a failing CreateWorld is
  // recorded as a test failure instead.
  bool Open(Layout layout, int map = 0) {
    platform::SdlOptions o;
    o.width = layout.width;
    o.height = layout.height;
    o.offscreen = true;
    o.renderDriver = "software";
    o.contentDir = ZEPH_CONTENT_DIR;
    o.audio = false;
    o.platform = layout.platform;
    if (!sdl.Init(o, h.engine())) return false;
    gc = &game::CreateGameCore(h.engine());
    game::DialogueUiOptions d;
    d.playerName = [] { return std::string("Mira"); };
    dm = &game::CreateDialogueUi(h.engine(), *gc, d).dialogue;
    game::SetUpNewGameCore(*gc);
    game::WorldOptions w;
    w.contentDir = ZEPH_CONTENT_DIR;
    w.mapId = map;
    w.platform = layout.platform;
    std::string error;
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    EXPECT_TRUE(game::CreateWorld(h.engine(), *gc, w, world, error)) << error;
    h.Step();
    return true;
  }

  // Also runs after a failed Open(), and while the harness's engine is still alive.
  void TearDown() override { sdl.Shutdown(); }

  // ReadPixels also fills width and height, so the other helpers work with the size of the frame
  // read here.
  void Frame() {
    h.Step();
    ASSERT_TRUE(sdl.ReadPixels(pixels, width, height));
  }

  // Four bytes a pixel, row after row, the fourth ignored: in a frame 1280 wide, pixel (3, 2)
  // starts at byte (2 * 1280 + 3) * 4 = 10252. x and y must lie inside the frame.
  Rgb At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }

  // A rect of the canvas in window pixels.
  SDL_Rect Window(const engine::UiRect& rect) const {
    // Position and size are scaled and rounded one by one: x 10.4 at a factor of 1.5 is 15.6 and
    // becomes 16.
    float k = rect.canvas()->scaleFactor();
    const engine::UiRectF& r = rect.worldRect();
    return {static_cast<int>(std::lround(r.x * k)), static_cast<int>(std::lround(r.y * k)),
            static_cast<int>(std::lround(r.width * k)),
            static_cast<int>(std::lround(r.height * k))};
  }

  // Walks the map's objects depth first with a stack, so the child pushed last is looked at first.
  // Stops at the first sign whose text is not empty; the result is empty if there is none.
  std::string FirstSignText() {
    std::string text;
    std::vector<engine::GameObject*> stack{&world.maps->gameObject()};
    while (!stack.empty() && text.empty()) {
      engine::GameObject* o = stack.back();
      stack.pop_back();
      if (auto* sign = o->GetComponent<game::MapSign>()) text = sign->text;
      for (auto& c : o->children()) stack.push_back(c.get());
    }
    return text;
  }

  testkit::Harness h;
  platform::SdlPlatform sdl;
  game::GameController* gc = nullptr;
  game::DialogueManager* dm = nullptr;
  game::World world;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
};

class SignDialogue : public PlayerView, public ::testing::WithParamInterface<Layout> {};

TEST_P(SignDialogue, TextReadsOnItsPanelFromTheTopAndFitsTheBox) {
  ASSERT_TRUE(Open(GetParam())) << "no software renderer";
  const std::string text = FirstSignText();
  ASSERT_FALSE(text.empty());
  h.engine().scheduler().Start(dm->ShowDialogText(text, true, true));
  ASSERT_TRUE(h.RunUntil([this] { return !dm->isTyping; }, 60 * 20));
  Frame();
  const SDL_Rect box = Window(*dm->dialogBox->GetComponent<engine::UiRect>());
  const SDL_Rect label = Window(*dm->dialogText->gameObject().GetComponent<engine::UiRect>());

  // The panel is the commonest colour inside the text's rect; text is what differs from it.
  std::map<Rgb, int> counts;
  for (int y = label.y; y < label.y + label.h; ++y) {
    for (int x = label.x; x < label.x + label.w; ++x) ++counts[At(x, y)];
  }
  Rgb panel = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                return a.second < b.second;
              })->first;
  std::map<Rgb, int> inks;
  for (const auto& [c, n] : counts) {
    // Shades close to the panel, such as faint blended glyph edges, are left out; the commonest of
    // the rest is taken as the text's colour.
    if (Distance(c, panel) >= 60) inks[c] += n;
  }
  ASSERT_FALSE(inks.empty()) << "no text drawn";
  Rgb ink = std::max_element(inks.begin(), inks.end(), [](auto& a, auto& b) {
              return a.second < b.second;
            })->first;
  // 4.5 is the usual accessibility minimum for body text.
  EXPECT_GE(Contrast(ink, panel), 4.5) << "text " << ink.r << "," << ink.g << "," << ink.b << " on "
                                       << panel.r << "," << panel.g << "," << panel.b;
  // height stands for "not found yet", which also ends the scan at the first row that holds ink.
  // The scan starts at the box's top edge, so a gap above the label counts too.
  int top = height;
  for (int y = box.y; y < box.y + box.h && top == height; ++y) {
    for (int x = label.x; x < label.x + label.w; ++x) {
      if (At(x, y) == ink) top = y;
    }
  }
  const engine::UiRect& boxRect = *dm->dialogBox->GetComponent<engine::UiRect>();
  const float k = boxRect.canvas()->scaleFactor();
  EXPECT_LT(top - box.y, 10 * k) << "an empty line above the text";

  // Every line fits: laid out as it is drawn (a whole number of window pixels per font
  // pixel), the text's lines are no taller than its rect.
  engine::UiText& t = *dm->dialogText;
  const engine::Vec2 size = t.gameObject().GetComponent<engine::UiRect>()->size();
  const int scale = platform::SdlUiTexts::WholeScale(t.fontSize, k);
  // How much larger the text is drawn than its font size asks for. If the exact scale were 2.5 and
  // the whole one 2, grow is 0.8, and a rect 400 wide is laid out as 500; the height is divided
  // the same way before comparing.
  const float grow = scale / (t.fontSize / platform::SdlTextAtlas::kBasePixels * k);
  const engine::TextLayout& laid = t.Layout(h.engine().ui().measurer(), size.x / grow);
  EXPECT_LE(laid.height(), size.y / grow + 0.01f) << laid.lines().size() << " lines";
  EXPECT_LE(box.x + box.w, width);
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.y + box.h, height);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SignDialogue,
                         ::testing::Values(Layout{engine::PlatformType::PC, 1280, 720},
                                           Layout{engine::PlatformType::Mobile, 1152, 648},
                                           Layout{engine::PlatformType::Watch, 512, 512}));

class NightView : public PlayerView, public ::testing::WithParamInterface<int> {};

// At 23:00 the player's own pixels stand out from the ground around them.
TEST_P(NightView, ThePlayerStandsOutFromTheGroundAt23) {
  ASSERT_TRUE(Open({engine::PlatformType::PC, 1280, 720}, GetParam())) << "no software renderer";
  game::SetClockTime(*gc, {23, 0});
  // Frame() adds one more step, so the new hour has run through several updates before the pixels
  // are read.
  for (int i = 0; i < 3; ++i) h.Step();
  Frame();
  const engine::RenderView& view = sdl.renderView();
  const engine::Vec2 pos = world.player->gameObject().Position();
  const int px = view.PixelX(pos.x), py = view.PixelY(pos.y);
  // Reads the middle of the square of window pixels that one view pixel covers: with scale 4 and
  // no offset, tx 10 is read at 42.
  auto window = [&](int tx, int ty) {
    return At(view.offsetX + tx * view.scale + view.scale / 2,
              view.offsetY + ty * view.scale + view.scale / 2);
  };
  // The body: the middle of the figure's cell and the one above it. The ring: a band just
  // outside the figure's sprite.
  std::vector<Rgb> body, ring;
  // Scans 24 x 32 view pixels, y growing downwards. The body takes 10 x 20 = 200 of them; the ring
  // is what lies outside the 16 x 24 sprite, 768 - 384 = 384. Pixels of the sprite's border
  // outside the body go into neither.
  for (int ty = py - 20; ty < py + 12; ++ty) {
    for (int tx = px - 12; tx < px + 12; ++tx) {
      bool inBody = tx >= px - 5 && tx < px + 5 && ty >= py - 14 && ty < py + 6;
      bool inSprite = tx >= px - 8 && tx < px + 8 && ty >= py - 16 && ty < py + 8;
      if (inBody) body.push_back(window(tx, ty));
      if (!inSprite) ring.push_back(window(tx, ty));
    }
  }
  auto mean = [](const std::vector<Rgb>& v) {
    long r = 0, g = 0, b = 0;
    for (const Rgb& c : v) r += c.r, g += c.g, b += c.b;
    long n = static_cast<long>(v.size());
    return Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
  };
  const Rgb ground = mean(ring);
  double apart = 0;
  // Averages the distances instead of comparing two mean colours, so light and dark parts of the
  // figure cannot cancel out to the ground's colour.
  for (const Rgb& c : body) apart += Distance(c, ground);
  apart /= static_cast<double>(body.size());
  EXPECT_GT(apart, 40) << "the player's pixels are " << apart << " from the ground's mean";
  // Shows that the night light was really on, so the contrast above was not measured in daylight.
  EXPECT_FLOAT_EQ(h.engine().render().globalLightIntensity, 0.01f) << "the clock's light";
}

INSTANTIATE_TEST_SUITE_P(Maps, NightView, ::testing::Values(0, 2));

}  // namespace

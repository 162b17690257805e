/*
 * Drives the start-up windows from the splash through the title and its intro to the game window,
 * with real input, time steps and stores from the harness. The fixture creates the core and the
 * save manager, Open builds the windows on top, and ToTitle goes on past the splash. Tests then
 * watch which windows are active, how often each was opened, what the stores hold and how many
 * games were started. Saves that a test needs must be written before the title is reached, since
 * the title offers Continue according to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveLoad.h"
#include "game/ui/ErrorWindow.h"
#include "game/ui/GameWindow.h"
#include "game/ui/GenericWindow.h"
#include "game/ui/SplashWindow.h"
#include "game/ui/StartUpUi.h"
#include "game/ui/StartWindow.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Windows.h"
#include "testkit/Harness.h"

namespace {

using engine::Key;
using game::Windows;

// The start-up windows over a core and its save manager, as the program opens them; the
// world is stood in for by a count of the game window's first map.
class StartUpTest : public ::testing::Test {
 protected:
  // gc and saves refer to objects made from h's engine and stores. Members are initialised in the
  // order of their declaration, so h has to stay declared before them.
  StartUpTest()
      : gc(game::CreateGameCore(h.engine())),
        saves(game::CreateSaveLoad(gc, h.secureStore(), h.plainStore())) {}
  // The manager pointer is static and would outlive this test's windows. The destructor's body
  // runs before the members are destroyed, so it is cleared while the windows still exist.
  ~StartUpTest() override { game::GenericWindow::manager = nullptr; }

  void Open() {
    game::StartUpOptions o;
    o.openGame = [this] { ++gamesOpened; };
    // emplace destroys any earlier set of windows first, so a test may call Open again, for
    // example after changing the platform. The opened list is not cleared by this.
    startUp.emplace(game::CreateStartUp(h.engine(), gc, saves, o));
    // Subscribed after creation, so openings are counted from here on.
    startUp->windows->OnWindowOpened.Subscribe([this](int id) { opened.push_back(id); });
  }

  // Past the splash (a key skips it) and the fade into the title.
  void ToTitle() {
    // The key takes effect after one frame of the splash; 2.5 seconds then cover the fade. A
    // failed ASSERT here leaves this helper, not the test that called it.
    Open();
    h.Step();
    h.Tap(Key::Space);
    h.StepSeconds(2.5f);
    ASSERT_TRUE(Shown(Windows::StartWindow));
  }

  bool Shown(Windows id) {
    return startUp->windows->GetWindow(static_cast<int>(id))->gameObject().activeSelf();
  }
  int Opens(Windows id) const {
    return static_cast<int>(std::count(opened.begin(), opened.end(), static_cast<int>(id)));
  }
  game::StartWindow& title() { return *startUp->title; }
  game::ErrorWindow& error() { return startUp->errorWindow; }

  // A save of day 3, then one of day 4.
  void TwoSaves() {
    // Two saves in a row leave day 4 as the current one and day 3 as the backup, which the
    // damaged-save test relies on.
    game::NewGameStart start;
    start.playerName = "Ada";
    start.day = 3;
    saves.SetNewGame(start);
    gc.clock.currGameDay = 4;
    saves.SaveAll();
    saves.gameStarted = false;  // as at the next start of the program
  }

  testkit::Harness h;
  game::GameController& gc;
  game::SaveLoad& saves;
  std::optional<game::StartUp> startUp;
  std::vector<int> opened;
  int gamesOpened = 0;
};

// Every frame past the seven seconds used to start one more fade into the title.
TEST_F(StartUpTest, TheSplashGivesWayToTheTitleOnceAfterSevenSeconds) {
  Open();
  // Just short of seven seconds the title must not have been opened at all. The next four seconds
  // go well past the limit, so a fade started again on later frames would raise the count above 1.
  h.StepSeconds(6.9f);
  EXPECT_TRUE(Shown(Windows::SplashWindow));
  EXPECT_EQ(Opens(Windows::StartWindow), 0);
  h.StepSeconds(4);
  EXPECT_TRUE(Shown(Windows::StartWindow));
  EXPECT_FALSE(Shown(Windows::SplashWindow));
  EXPECT_EQ(Opens(Windows::StartWindow), 1);
  // Reaching the title must not start a game by itself.
  EXPECT_FALSE(saves.gameStarted);
}

// The parameter picks the input: true is a touch, false a key.
class SplashSkipTest : public StartUpTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SplashSkipTest, AKeyOrATouchSkipsTheSplash) {
  Open();
  h.StepSeconds(1);
  if (GetParam()) {
    // The touch is held over one step, so that a frame sees it down before it is released.
    h.Pointer(0, {160, 90}, true);
    h.Step();
    h.Pointer(0, {160, 90}, false);
  } else {
    h.Tap(Key::Space);
  }
  // About 3.5 seconds have passed in all, well under seven, so the title can only be there because
  // of the skip.
  h.StepSeconds(2.5f);
  EXPECT_TRUE(Shown(Windows::StartWindow));
  EXPECT_EQ(Opens(Windows::StartWindow), 1);
}

INSTANTIATE_TEST_SUITE_P(KeyOrTouch, SplashSkipTest, ::testing::Bool());

// The splash's hint names what each layout has: keys on the computer, a touch elsewhere.
TEST_F(StartUpTest, TheSplashHintFitsTheLayout) {
  const struct {
    engine::PlatformType platform;
    const char* hint;
  } cases[] = {{engine::PlatformType::PC, "press any key"},
               {engine::PlatformType::Mobile, "tap to start"},
               {engine::PlatformType::Watch, "tap to start"}};
  for (const auto& c : cases) {
    // Set before Open, which builds a new splash for each platform.
    h.engine().app().SetPlatformType(c.platform);
    Open();
    const engine::GameObject* skip = startUp->splash->gameObject().FindChild("Skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->GetComponent<engine::UiText>()->text, c.hint);
  }
}

// Nothing of the title shows through or around the intro's panel (the logo and the pictures
// once peeked out above it), on each layout; back on the menu they return.
TEST_F(StartUpTest, TheIntroPanelCoversNothingOfTheTitle) {
  const struct {
    engine::PlatformType platform;
    int width, height;
  } screens[] = {{engine::PlatformType::PC, 1280, 720},
                 {engine::PlatformType::Mobile, 1152, 648},
                 {engine::PlatformType::Watch, 512, 512}};
  for (const auto& screen : screens) {
    h.engine().app().SetPlatformType(screen.platform);
    h.engine().ui().SetScreenSize(screen.width, screen.height);
    ToTitle();
    title().StartIntro();
    h.Step(2);
    const engine::GameObject& intro = *title().intro;
    const engine::UiRectF panel = intro.GetComponent<engine::UiRect>()->worldRect();
    // Walks the title's tree with a stack, looking for visible things that meet the intro's panel.
    std::vector<const engine::GameObject*> todo = {&title().gameObject()};
    while (!todo.empty()) {
      const engine::GameObject* o = todo.back();
      todo.pop_back();
      // Leaving before the children are pushed drops the whole subtree, so the intro's own widgets
      // are not compared with their panel.
      if (o == &intro || !o->ActiveInHierarchy()) continue;
      for (const auto& c : o->children()) todo.push_back(c.get());
      const auto* text = o->GetComponent<engine::UiText>();
      const auto* image = o->GetComponent<engine::UiImage>();
      // An empty text draws nothing and does not count. The title window's own image is left out,
      // as it is the ground on which the panel lies.
      const bool drawn = (text && !text->text.empty()) || (image && o != &title().gameObject());
      if (!drawn) continue;
      const engine::UiRectF r = o->GetComponent<engine::UiRect>()->worldRect();
      // Two boxes are apart if one ends before the other begins on either axis. Shared edges are
      // allowed: a box ending at x = 100 is apart from a panel starting at 100.
      const bool apart = r.Right() <= panel.x || panel.Right() <= r.x || r.Bottom() <= panel.y ||
                         panel.Bottom() <= r.y;
      EXPECT_TRUE(apart) << o->name << " meets the intro on " << screen.width << "x"
                         << screen.height;
    }
    title().ShowTitleMenu();
    EXPECT_TRUE(title().decor->activeSelf());
    // Drops these windows before the platform and the screen size change for the next round.
    startUp.reset();
  }
}

TEST_F(StartUpTest, NewGameAsksANameAndAHeroAndStartsOnce) {
  ToTitle();
  EXPECT_FALSE(title().continueButton->activeSelf()) << "no save: no Continue";
  title().StartIntro();
  EXPECT_EQ(title().screen(), "intro");
  // Allowed now because the intro is open; the choice ends up in the store as Gender 1.
  title().ChooseHero(1);
  // Typed as input, not set on the field, so the intro must have given the name field the focus.
  // The name is exactly 10 characters long, the most it can hold.
  h.engine().input().AddText("Ada Lovel4");
  h.Step();
  h.Tap(Key::Return);
  h.StepSeconds(2.5f);
  EXPECT_TRUE(saves.gameStarted);
  EXPECT_EQ(saves.playerName, "Ada Lovel4");
  EXPECT_EQ(h.secureStore().GetString("PlayerName"), "Ada Lovel4");
  EXPECT_EQ(h.secureStore().GetInt("Gender"), 1);
  // Counts calls of openGame, so a Return handled twice would show as 2.
  EXPECT_EQ(gamesOpened, 1);
  EXPECT_TRUE(Shown(Windows::GameWindow));
  EXPECT_FALSE(Shown(Windows::StartWindow));
}

TEST_F(StartUpTest, ANameThatARecordCannotHoldIsAskedAgain) {
  ToTitle();
  title().StartIntro();
  // A comma or an exclamation mark anywhere makes the name unfit. The intro stays open, so the
  // next bad name can be tried without starting again.
  for (const char* bad : {"Ada,1", "a!b", "!!"}) {
    title().nameField->SetText(bad);
    title().ConfirmIntro();
    EXPECT_FALSE(saves.gameStarted) << bad;
    EXPECT_EQ(title().screen(), "intro");
  }
  // A refused name must leave no trace in the store, not even for a moment that a later save could
  // pick up.
  EXPECT_FALSE(h.secureStore().Has("PlayerName"));
}

// Typed or confirmed, the name keeps its first 10 characters; nothing typed is the guest.
TEST_F(StartUpTest, TheIntrosNameIsTenCharactersAtMostAndEmptyIsTheGuest) {
  // The 12 characters of "Ada Lovel4ce" lose their last two. Three blanks count as nothing typed
  // and give the guest's name.
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Ada Lovel4ce", "Ada Lovel4"}, {"Bo", "Bo"}, {"", "GuestPlayer"}, {"   ", "GuestPlayer"}};
  ToTitle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The first confirmed name starts a game; the flag is reset so that each case has to set it
    // anew.
    saves.gameStarted = false;
    title().StartIntro();
    title().nameField->SetText(c.typed);
    // The limit holds for text set by code too, before anything is confirmed.
    EXPECT_LE(title().nameField->text().size(), 10u);
    title().ConfirmIntro();
    EXPECT_TRUE(saves.gameStarted);
    EXPECT_EQ(h.secureStore().GetString("PlayerName"), c.stored);
  }
}

// The hero buttons answer only while the intro's panel is shown.
TEST_F(StartUpTest, TheHeroButtonsDoNothingBeforeTheIntro) {
  ToTitle();
  title().ChooseHero(1);
  EXPECT_EQ(title().heroChoice, 0);
  title().StartIntro();
  title().ChooseHero(1);
  EXPECT_EQ(title().heroChoice, 1);
  title().BackToMenu();
  title().ChooseHero(0);
  // Going back keeps the earlier choice of 1, and the press on the menu does not change it to 0.
  EXPECT_EQ(title().heroChoice, 1);
}

TEST_F(StartUpTest, ContinueLoadsTheSavedGame) {
  TwoSaves();
  // A day that neither save holds, so the 4 checked below must have come from loading.
  gc.clock.currGameDay = 30;
  ToTitle();
  ASSERT_TRUE(title().continueButton->activeSelf());
  h.Tap(Key::Return);  // Continue has the focus
  h.StepSeconds(2.5f);
  EXPECT_TRUE(saves.gameStarted);
  EXPECT_EQ(gc.clock.currGameDay, 4);
  EXPECT_EQ(gamesOpened, 1);
  EXPECT_TRUE(Shown(Windows::GameWindow));
}

// A damaged save is shown, not loaded, not overwritten; the backup is offered and loads.
TEST_F(StartUpTest, ADamagedSaveIsShownAndTheBackupOffered) {
  TwoSaves();
  std::string sealed = h.plainStore().GetSealed("DaysPlayed").value();
  // Flips one bit of the last byte, which is enough for the sealed value to be refused.
  sealed.back() ^= 1;
  h.plainStore().SetSealed("DaysPlayed", sealed);
  ToTitle();
  title().PlayGameButton();
  EXPECT_FALSE(saves.gameStarted);
  EXPECT_TRUE(error().shown());
  EXPECT_NE(error().text().find("cannot be read"), std::string::npos) << error().text();
  EXPECT_TRUE(error().backupButton->activeSelf());
  // A pause is a moment at which a running game may save. With no game started, the damaged value
  // must stay byte for byte as it was.
  h.Pause(true);
  EXPECT_EQ(h.plainStore().GetSealed("DaysPlayed"), sealed) << "overwritten";
  EXPECT_EQ(gamesOpened, 0);
  h.Step();
  h.Tap(Key::Return);  // the backup's button has the focus
  h.StepSeconds(2.5f);
  EXPECT_FALSE(error().shown());
  EXPECT_TRUE(saves.gameStarted);
  // Day 3 is the older of the two saves, which proves that the backup was loaded and not the
  // damaged day 4.
  EXPECT_EQ(gc.clock.currGameDay, 3);
  EXPECT_EQ(gamesOpened, 1);
}

TEST_F(StartUpTest, AnExceptionIsShownWithItsTrace) {
  Open();
  // Goes through the engine's log, not the window, so the test covers the link between them.
  // Message and trace are joined into one text, each part ending its own line.
  h.engine().log().Exception("boom", "at Somewhere()");
  EXPECT_TRUE(error().shown());
  EXPECT_EQ(error().text(), "boom\n Trace = at Somewhere()\n");
  error().Close();
  EXPECT_FALSE(error().shown());
  // Closing also empties the text, so a later error does not appear below an old one.
  EXPECT_EQ(error().text(), "");
}

}  // namespace

/*
 * Builds the whole game headless in process and checks the watch menu, the interact button, the
 * opening, the settings and the title screen by driving them as a player or the interface would. A
 * test constructs a run, stops if the start failed, then sends keys, pad buttons or direct window
 * calls and steps frames so that the game can react. It then reads the outcome from the game
 * state, the window's objects and the recorded sounds. Tests about lasting settings write a
 * temporary store, end whatever had it open, and start a game on the same file. Much of the game
 * is reached through global instances, so two runs are never alive at once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/JsonWriter.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/store/Stores.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "game/battle/BattleSystem.h"
#include "game/core/GameController.h"
#include "game/core/PassOut.h"
#include "game/core/PlayerSettings.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/story/DialogueManager.h"
#include "game/ui/GameWindow.h"
#include "game/ui/GameWindowHooks.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/StartUpUi.h"
#include "game/ui/StartWindow.h"
#include "game/world/Interactable.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerMovement.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;
using game::GameState;
using Menu = game::GameWindow::WatchMenu;

// The game as the executable builds it, with the sounds of the audio hook recorded.
struct GameRun {
  // The order matters: the options are filled in before the setup reads them, and the controller
  // is used only once the start has succeeded. With `title` set, no new game is asked for and the
  // run stays at the title screen.
  explicit GameRun(engine::PlatformType platform = engine::PlatformType::PC, std::string store = "",
                   bool title = false) {
    options.headless = true;
    options.newGame = !title;
    options.platform = platform;
    options.contentDir = ZEPH_CONTENT_DIR;
    options.storeFile = std::move(store);
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    started = setup->Start(*dump, error);
    EXPECT_TRUE(started) << error;
    // A constructor can't report failure to the test, so it leaves `started` false. Tests assert
    // on that flag before they use the accessors below.
    if (!started) return;
    // The recorder goes in after the start, so sounds asked for while starting are not in the
    // list. It replaces the hook that was there and captures `this`, so the run must stay at one
    // address and not be copied or moved.
    gc().hooks.audio.playSound = [this](int index, bool) { sounds.push_back(index); };
    h.Step(2);
  }
  game::GameController& gc() { return *setup->controller(); }
  game::GameWindow& gw() { return *setup->gameWindow(); }
  game::SettingsMenu& settings() { return *setup->settingsMenu(); }
  // The button is held for one frame and released for another. Without the second frame, two calls
  // in a row would look like one long hold and the second press would go unnoticed.
  void Pad(engine::GamepadButton button) {
    h.engine().input().SetGamepadButton(button, true);
    h.Step();
    h.engine().input().SetGamepadButton(button, false);
    h.Step();
  }
  // A missing object counts as not shown. Only the object's own flag is read, so an object under a
  // hidden parent can still count as shown.
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeSelf(); }

  // The harness comes first because members are destroyed in reverse: the setup and the dump, both
  // built on its engine, are gone before the engine is.
  testkit::Harness h;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
  std::vector<int> sounds;
  bool started = false;
};

// Owns a directory for one test's save file. The process id in its name keeps test processes
// running side by side apart, and the given name separates tests within one process. Declare it
// before the run that uses the file, so that it is removed after that run has ended.
struct TempStore {
  explicit TempStore(const char* name)
      : dir(fs::temp_directory_path() / ("zeph_window_" + std::to_string(getpid()) + "_" + name)) {
    // Process ids are reused, and one test makes the same directory several times, so anything
    // left over is cleared before the new start.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~TempStore() { fs::remove_all(dir); }
  std::string file() const { return (dir / "save.db").string(); }
  fs::path dir;
};

// The button's handler is called directly, with no touch involved. The first call must show the
// watch at once, before any frame has passed, while closing is checked after a step.
TEST(GameWindowMenu, TheTopButtonTwiceGivesFreeRoamAndItsInterfaceBack) {
  GameRun run(engine::PlatformType::Mobile);
  ASSERT_TRUE(run.started);
  game::GameWindow& gw = run.gw();
  ASSERT_TRUE(gw.topButton && gw.interactButton);
  gw.TopButton();
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
  EXPECT_TRUE(gw.TopMenuShown());
  EXPECT_TRUE(run.Shown(gw.topMenuButtons));
  run.h.Step();
  gw.TopButton();
  run.h.Step();
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  EXPECT_FALSE(gw.TopMenuShown());
  EXPECT_FALSE(run.Shown(gw.watchFront));
  EXPECT_TRUE(run.Shown(gw.topButton));
  EXPECT_TRUE(run.Shown(gw.interactButton));
  // The whole list is compared, so a repeated sound, an extra one or the wrong order fails as well
  // as a missing one.
  EXPECT_EQ(run.sounds, (std::vector<int>{game::GameWindow::kWatchOpenedSound,
                                          game::GameWindow::kWatchClosedSound}));
}

// Escape opens the watch, goes back from a menu on it to its buttons, and closes it; Tab
// opens and closes the bag as before, and Escape in the bag comes back to the buttons.
TEST(GameWindowMenu, KeysWalkTheWatch) {
  // The route is free roam, watch, settings, watch, free roam, then bag, watch, bag, free roam. It
  // shows that Escape goes up one level at a time while Tab leaves the bag straight for the world.
  GameRun run;
  ASSERT_TRUE(run.started);
  game::GameWindow& gw = run.gw();
  run.h.Tap(engine::Key::Escape);
  ASSERT_EQ(run.gc().state(), GameState::TopMenu);
  ASSERT_TRUE(gw.TopMenuShown());
  gw.OpenSettingsMenu();
  run.h.Step();
  EXPECT_EQ(gw.watchMenu(), Menu::Settings);
  EXPECT_TRUE(run.settings().IsOpen());
  EXPECT_FALSE(run.Shown(gw.topMenuButtons));
  run.h.Tap(engine::Key::Escape);
  EXPECT_EQ(gw.watchMenu(), Menu::None);
  EXPECT_FALSE(run.settings().IsOpen());
  EXPECT_TRUE(run.Shown(gw.topMenuButtons));
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
  run.h.Step();  // a bound action sees a key let go only over a frame
  run.h.Tap(engine::Key::Escape);
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  EXPECT_FALSE(gw.TopMenuShown());

  run.h.Tap(engine::Key::Tab);
  ASSERT_EQ(run.gc().state(), GameState::InvStorage);
  EXPECT_EQ(gw.watchMenu(), Menu::Bag);
  // Three separate records must agree that the bag is open: the watch's menu, the window's own
  // state and the hook that other parts of the game ask.
  EXPECT_EQ(gw.state, game::GameUIState::ItemSelect);
  EXPECT_TRUE(run.gc().hooks.gameWindow.isBagMenuVisible());
  run.h.Tap(engine::Key::Escape);
  EXPECT_FALSE(run.gc().hooks.gameWindow.isBagMenuVisible());
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
  EXPECT_TRUE(gw.TopMenuShown());
  EXPECT_TRUE(run.Shown(gw.topMenuButtons));
  gw.OpenBagButton();
  run.h.Step();
  EXPECT_EQ(run.gc().state(), GameState::InvStorage);
  run.h.Tap(engine::Key::Tab);
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  EXPECT_FALSE(gw.TopMenuShown());
  EXPECT_FALSE(run.gc().hooks.gameWindow.isBagMenuVisible());
}

// The touch screen's bag button opens the bag straight from the world: on the watch, as Tab.
// Back from a page of the watch, the focus is on the button that opened it, not the first.
TEST(GameWindowMenu, BackFromAPageFocusesTheButtonThatOpenedIt) {
  GameRun run;
  ASSERT_TRUE(run.started);
  game::GameWindow& gw = run.gw();
  run.h.Tap(engine::Key::Escape);
  ASSERT_TRUE(gw.TopMenuShown());
  // The walk starts at the first button, so the number of presses picks the page: four downs reach
  // the one that opens Settings, three the one that opens Player. Reordering the buttons means
  // changing these counts.
  for (const auto& [downs, page] : {std::pair{4, Menu::Settings}, std::pair{3, Menu::Player}}) {
    for (int i = 0; i < downs; ++i) {
      run.h.Tap(engine::Key::Down);
      run.h.Step(2);
    }
    engine::UiSelectable* opener = run.h.engine().ui().Focused();
    ASSERT_NE(opener, nullptr);
    // Makes sure the walk really moved. If focus had stayed on the first button, the later
    // comparison could pass even though closing a page merely reset the focus.
    EXPECT_NE(opener, gw.firstSelected.Get());
    run.h.Tap(engine::Key::Return);
    run.h.Step(10);
    ASSERT_EQ(gw.watchMenu(), page);
    run.h.Tap(engine::Key::Escape);
    run.h.Step(10);
    ASSERT_EQ(gw.watchMenu(), Menu::None);
    EXPECT_EQ(run.h.engine().ui().Focused(), opener);
    // The next walk starts from the top again.
    gw.OnFocus();
    run.h.Step(2);
  }
}

TEST(GameWindowMenu, TheBagFromTheWorldOpensOnTheWatch) {
  GameRun run(engine::PlatformType::Mobile);
  ASSERT_TRUE(run.started);
  // False means the bag is asked for from the world, not from a battle. State, watch and page are
  // checked with no frame in between, so the hook has to do all its work before it returns.
  run.gc().hooks.gameWindow.openBagMenu(false);
  EXPECT_EQ(run.gc().state(), GameState::InvStorage);
  EXPECT_TRUE(run.gw().TopMenuShown());
  EXPECT_EQ(run.gw().watchMenu(), Menu::Bag);
  run.gc().hooks.gameWindow.closeInventory();
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
  EXPECT_TRUE(run.Shown(run.gw().topMenuButtons));
}

// Both ways out are covered: Start then East, and Start then Start. The pad helper releases the
// button between presses, which is what lets the second Start count.
TEST(GameWindowMenu, ThePadsStartOpensAndItsCancelCloses) {
  GameRun run;
  ASSERT_TRUE(run.started);
  run.Pad(engine::GamepadButton::Start);
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
  run.Pad(engine::GamepadButton::East);
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  run.Pad(engine::GamepadButton::Start);
  run.Pad(engine::GamepadButton::Start);
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  EXPECT_FALSE(run.gw().TopMenuShown());
}

// The watch's Party button opens the party screen; its back key returns to the watch's
// buttons, and the watch keeps the state throughout.
TEST(GameWindowMenu, ThePartyButtonOpensThePartyScreenAndComesBack) {
  GameRun run;
  ASSERT_TRUE(run.started);
  game::GameWindow& gw = run.gw();
  run.h.Tap(engine::Key::Escape);
  int opened = 0;
  // The real hook is copied before it is replaced, and the wrapper calls that copy. The opening is
  // counted while the real party screen still appears, which the Escape below needs to have
  // something to close.
  auto open = run.gc().hooks.party.openPartyScreen;
  ASSERT_TRUE(open);
  run.gc().hooks.party.openPartyScreen = [&opened, open] {
    ++opened;
    open();
  };
  gw.OpenMonMenu();
  run.h.Step();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(gw.state, game::GameUIState::PartySelect);
  EXPECT_EQ(gw.watchMenu(), Menu::Party);
  EXPECT_EQ(run.sounds.back(), game::GameWindow::kMenuOpenedSound);
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
  run.h.Tap(engine::Key::Escape);  // the party screen answers and hands back to the watch
  run.h.Step(2);
  EXPECT_EQ(gw.watchMenu(), Menu::None);
  EXPECT_TRUE(run.Shown(gw.topMenuButtons));
  EXPECT_EQ(run.gc().state(), GameState::TopMenu);
}

// The bag is opened through the same hook as in the world, but with true. No battle is running
// here, so the state that must be left alone is free roam, and the watch must not take the bag as
// its page.
TEST(GameWindowMenu, TheBagFromABattleLeavesTheStateAlone) {
  GameRun run;
  ASSERT_TRUE(run.started);
  // The exact comparison below must see only what opening the bag plays, so earlier sounds are
  // dropped.
  run.sounds.clear();
  run.gc().hooks.gameWindow.openBagMenu(true);
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  EXPECT_EQ(run.gw().watchMenu(), Menu::None);
  EXPECT_EQ(run.sounds, (std::vector<int>{game::GameWindow::kMenuOpenedSound}));
  run.gc().hooks.gameWindow.closeInventory();
}

// The two steps add up to 0.55 seconds, just past the half second the zoom takes. At 0.25 the
// scale must still be below its target; after 0.55 it must be exactly there, on the back and the
// front alike.
TEST(GameWindowMenu, TheWatchZoomsInHalfASecondAndBack) {
  GameRun run;
  ASSERT_TRUE(run.started);
  game::GameWindow& gw = run.gw();
  run.h.Tap(engine::Key::Escape);
  gw.OpenSettingsMenu();
  // The target is asked for, not written as a number, and must be above 1; otherwise the checks
  // could pass without any zoom.
  const float zoom = gw.WatchZoomNow();
  ASSERT_GT(zoom, 1.f);
  run.h.StepSeconds(0.25f);
  EXPECT_LT(gw.watchBack->localScale.get().x, zoom);
  run.h.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(gw.watchBack->localScale.get().x, zoom);
  EXPECT_FLOAT_EQ(gw.watchFront->localScale.get().y, zoom);
  gw.BackToTopMenu();
  run.h.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(gw.watchBack->localScale.get().x, 1.f);
}

// A minimal object to interact with, whose picture name the test can change at will. It is always
// ready, and its interaction ends as soon as it is run.
struct Lamp : engine::Component, game::Interactable {
  std::string img;
  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return img; }
  engine::Co Interact() override { co_return; }
};

// The icon and the remembered object are checked apart, because they part ways: with nothing in
// front the object is cleared, yet the last icon stays.
TEST(GameWindowInteract, TheButtonShowsWhatItWillUse) {
  GameRun run(engine::PlatformType::Mobile);
  ASSERT_TRUE(run.started);
  game::GameWindow& gw = run.gw();
  ASSERT_TRUE(gw.interactImage);
  engine::UiImage* button = gw.interactButton->GetComponent<engine::UiImage>();
  gw.SetInteractHeldColor(true);
  EXPECT_EQ(button->color, engine::palette::heldTint);
  gw.SetInteractHeldColor(false);
  EXPECT_EQ(button->color, engine::Color::White());

  engine::GameObject& object = run.h.engine().CreateObject("Lamp");
  auto& lamp = object.AddComponent<Lamp>();
  lamp.img = "ui_icon_look";
  gw.SetInteractButton(&object);
  EXPECT_EQ(gw.interactObj.Get(), &object);
  EXPECT_EQ(gw.interactImage->sprite, "ui_icon_look");
  lamp.img.clear();  // no picture: the icon stays
  gw.SetInteractButton(&object);
  EXPECT_EQ(gw.interactImage->sprite, "ui_icon_look");
  gw.SetInteractButton(nullptr);  // nothing in front: nothing to ask
  EXPECT_FALSE(gw.interactObj);
  EXPECT_EQ(gw.interactImage->sprite, "ui_icon_look");

  // While building, neither call may change the icon. Both offer a picture different from the one
  // shown, so either of them getting through would be noticed.
  run.gc().EnterState(GameState::Building);
  lamp.img = "ui_icon_sit";
  gw.SetInteractButton(&object);
  gw.SetInteractImage("ui_icon_talk");
  EXPECT_EQ(gw.interactImage->sprite, "ui_icon_look");
}

// A new game plays the opening and the tutorial; read through, they end in free roam past
// the tutorial's steps (the top button shown from step 2 on) and stay finished.
TEST(GameWindowTutorial, ANewGamePlaysTheOpeningCutsceneAndFinishesTheFirstStep) {
  // Started from the title, because the opening follows from the title's own start of a game. The
  // new save is written first and then the title's callback opens the game, which finds the
  // tutorial at step 0.
  GameRun run(engine::PlatformType::PC, "", true);
  ASSERT_TRUE(run.started);
  ASSERT_NE(game::SaveLoad::sl, nullptr);
  game::NewGameStart start;
  start.playerName = "Ada";
  game::SaveLoad::sl->SetNewGame(start);  // as the title's intro ends
  EXPECT_EQ(game::SaveLoad::sl->tutorial, 0);
  run.setup->startUp()->title->openGame();
  run.h.Step(5);
  EXPECT_EQ(run.gc().state(), GameState::Cutscene);
  game::GameWindow* window = run.setup->gameWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->topButton->activeSelf()) << "before the tutorial's second step";
  // Each round lets two seconds pass and taps Space to read on. The limit of 120 rounds, about 240
  // seconds of game time, stops a stuck cutscene from hanging the test; the state check after the
  // loop then reports it.
  for (int i = 0; i < 120 && run.gc().state() != GameState::FreeRoam; ++i) {
    run.h.StepSeconds(2);
    run.h.Tap(engine::Key::Space);
  }
  run.h.Step(5);
  EXPECT_EQ(run.gc().state(), GameState::FreeRoam);
  EXPECT_EQ(game::SaveLoad::sl->tutorial, 2);
  // The stored value is read as well as the live one. The default of -1 keeps a key that was never
  // written apart from a real step.
  EXPECT_EQ(game::SaveLoad::sl->secure().GetInt(game::StoreKeys::kTutorial, -1), 2);
  EXPECT_TRUE(window->topButton->activeSelf());
}

TEST(GameWindowDump, NamesTheWatchAndItsMenu) {
  GameRun run;
  ASSERT_TRUE(run.started);
  // Builds a fresh dump at every call, so the same checks can be made before and after the bag
  // opens. The window's dump writes members only, so the object around them is opened and closed
  // here.
  auto text = [&run] {
    engine::JsonWriter w;
    w.BeginObject();
    game::WriteGameWindowDump(run.gw(), w);
    w.EndObject();
    return w.str();
  };
  EXPECT_NE(text().find("\"topMenu\": false"), std::string::npos) << text();
  EXPECT_NE(text().find("\"menu\": null"), std::string::npos) << text();
  run.h.Tap(engine::Key::Tab);
  EXPECT_NE(text().find("\"topMenu\": true"), std::string::npos) << text();
  EXPECT_NE(text().find("\"menu\": \"bag\""), std::string::npos) << text();
  EXPECT_NE(text().find("\"state\": \"ItemSelect\""), std::string::npos) << text();
}

// What the menu sets is in the plain store and reaches the game at the next start.
TEST(SettingsPersist, TheSettingsSurviveARestart) {
  // The store lives outside the inner block and the first run inside it: that run is fully torn
  // down before the second opens the same file, which makes this a restart and not a second look
  // at live objects.
  TempStore store("settings");
  {
    GameRun run(engine::PlatformType::PC, store.file());
    ASSERT_TRUE(run.started);
    run.h.Tap(engine::Key::Escape);
    run.gw().OpenSettingsMenu();
    game::SettingsMenu& s = run.settings();
    s.musicSlider->SetValue(-20);
    s.sfxSlider->SetValue(-35);
    // 1.46 lies between the slider's steps and comes out as 1.5. The battle keeps the inverse, 1 /
    // 1.5 or about 0.667, while the store keeps 1.5 itself.
    s.bSpeedSlider->SetValue(1.46f);
    s.textSpeedSlider->SetValue(120);
    s.moveTypeChecks[1]->SetIsOn(true);
    s.sirenSound->SetIsOn(false);
    s.colorChecks[2]->SetIsOn(true);
    // These two are checked before the restart too, since the settings must act at once as well as
    // be saved.
    EXPECT_FLOAT_EQ(run.setup->battle()->speedMultiplier, 1 / 1.5f);
    EXPECT_FALSE(game::PlayerController::Instance->movement()->isGridMovement);
  }
  GameRun run(engine::PlatformType::PC, store.file());
  ASSERT_TRUE(run.started);
  const game::PlayerSettings s = game::PlayerSettings::Load(game::SaveLoad::sl->plain());
  EXPECT_FLOAT_EQ(s.music, -20);
  EXPECT_FLOAT_EQ(s.sfx, -35);
  EXPECT_FLOAT_EQ(s.battleSpeed, 1.5f);
  EXPECT_EQ(s.textSpeed, 120);
  EXPECT_EQ(s.moveState, 1);
  // This value is stored the other way round from its tick: unticking the box gives 1. The name
  // question follows the same pattern, with a stored 0 showing as ticked further down.
  EXPECT_EQ(s.siren, 1);
  EXPECT_EQ(s.askName, 0);
  EXPECT_EQ(s.colorType, 2);
  run.h.Step(60);  // the map's music fades up to the setting
  EXPECT_FLOAT_EQ(run.h.engine().audio().GetFloat(engine::AudioSystem::kMusic), -20);
  EXPECT_FLOAT_EQ(run.setup->battle()->speedMultiplier, 1 / 1.5f);
  EXPECT_EQ(run.setup->dialogue()->lettersPerSecond, 120);
  EXPECT_FALSE(game::PlayerController::Instance->movement()->isGridMovement);
  // Opening the menu fills its texts and ticks from the loaded values, so the rest of the test
  // proves that the menu shows what was stored.
  run.gw().OpenSettingsMenu();
  EXPECT_EQ(run.settings().bSpeedText->text, "1.50 times faster");
  EXPECT_EQ(run.settings().textSpeedText->text, "120 letters per Second");
  EXPECT_FALSE(run.settings().sirenSound->isOn());
  EXPECT_TRUE(run.settings().askNameCheck->isOn());
  EXPECT_TRUE(run.settings().moveTypeChecks[1]->isOn());
}

// "Normal Speed" on the slider is 60, which the text shows at its slowest: 100 a second.
TEST(SettingsPersist, TheNormalTextSpeedTypesAtAHundred) {
  TempStore store("tspeed");
  {
    // The variable may be unset, which gives a null pointer, so a fallback is passed in its place
    // when the store is opened.
    const char* key = std::getenv("ZEPHLETS_SAVE_KEY");
    testkit::Harness h;
    engine::Stores stores = engine::Stores::Open(store.file(), key ? key : "", &h.engine().log());
    // Written straight to the store because the case is about reading the value 60. The block then
    // closes the store before the game opens the file.
    ASSERT_TRUE(stores.plain->SetInt(game::StoreKeys::kTextSpeed, 60));
  }
  GameRun run(engine::PlatformType::PC, store.file());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.setup->dialogue()->lettersPerSecond, 100);
  run.gw().OpenSettingsMenu();
  EXPECT_EQ(run.settings().textSpeedText->text, "Normal Speed");
}

// The footstep check is heard in play: unticked, walking is silent; ticked again, it is not.
TEST(SettingsButtons, TheFootstepCheckSilencesTheSteps) {
  GameRun run;
  ASSERT_TRUE(run.started);
  // The two ground sounds are added together, so the test doesn't depend on which tiles the walk
  // crosses. The counts run on from the start and are never reset, hence the comparisons with
  // `heard`.
  auto steps = [&run] {
    return run.h.audio().PlayCount("step_grass") + run.h.audio().PlayCount("step_path");
  };
  // Right and then left for the same time, so the player ends up near the start and the three
  // walks cover much the same ground.
  auto walk = [&run] {
    run.h.Hold(engine::Key::D, 40);
    run.h.Hold(engine::Key::A, 40);
  };
  walk();
  const int heard = steps();
  EXPECT_GT(heard, 0);
  // The call flips the setting, so the first turns the steps off and the second turns them on
  // again. This relies on a fresh run starting with them on.
  run.settings().FootStepSound();
  walk();
  EXPECT_EQ(steps(), heard);
  run.settings().FootStepSound();
  walk();
  EXPECT_GT(steps(), heard);
}

TEST(SettingsButtons, PassingOutLeavesTheWatchFirst) {
  GameRun run;
  ASSERT_TRUE(run.started);
  run.h.Tap(engine::Key::Escape);
  run.gw().OpenSettingsMenu();
  run.h.Step();
  for (const auto& row : run.settings().gameOnlyRows) EXPECT_TRUE(row->activeSelf());
  // No frame is stepped after this, so the watch and the settings must be closed and passing out
  // under way by the time the call returns.
  run.settings().ForcePassOutButton();
  EXPECT_FALSE(run.gw().TopMenuShown());
  EXPECT_FALSE(run.settings().IsOpen());
  EXPECT_TRUE(run.gc().passOut().IsPassingOut());
}

// Resetting destroys the save: the title asks first, and only Yes deletes.
TEST(TitleReset, AsksThenDeletesEveryKey) {
  GameRun run(engine::PlatformType::PC, "", true);
  ASSERT_TRUE(run.started);
  game::StartWindow* title = run.setup->startUp()->title;
  ASSERT_NE(title, nullptr);
  engine::PlainStore& plain = game::SaveLoad::sl->plain();
  // One key goes into each of the two stores, so a reset that clears just one of them fails. The
  // first reset is cancelled to show that asking alone deletes nothing.
  plain.SetInt(game::StoreKeys::kSiren, 1);
  game::SaveLoad::sl->secure().SetString(game::StoreKeys::kPlayerName, "Ada");
  title->ResetDataButton();
  EXPECT_TRUE(title->resetConfirm->activeSelf());
  EXPECT_FALSE(title->menu->activeSelf());
  title->CancelReset();
  EXPECT_TRUE(plain.Has(game::StoreKeys::kSiren));
  EXPECT_TRUE(title->menu->activeSelf());
  title->ResetDataButton();
  title->ConfirmReset();
  EXPECT_TRUE(plain.Keys().empty());
  EXPECT_FALSE(game::SaveLoad::sl->secure().Has(game::StoreKeys::kPlayerName));
  EXPECT_EQ(title->resetMessage->text, "Game save data reset");
}

// Here the settings are opened without the watch, so Escape has to lead back to the title's menu
// and not to the watch's buttons.
TEST(TitleSettings, TheSettingsButtonOpensTheMenuAndEscapeComesBack) {
  GameRun run(engine::PlatformType::PC, "", true);
  ASSERT_TRUE(run.started);
  game::StartWindow* title = run.setup->startUp()->title;
  ASSERT_NE(title, nullptr);
  title->SettingsButton();
  run.h.Step();
  EXPECT_TRUE(run.settings().IsOpen());
  EXPECT_FALSE(title->menu->activeSelf());
  // No game is running: saving and passing out are not offered.
  for (const auto& row : run.settings().gameOnlyRows) EXPECT_FALSE(row->activeSelf());
  run.h.Tap(engine::Key::Escape);
  EXPECT_FALSE(run.settings().IsOpen());
  EXPECT_TRUE(title->menu->activeSelf());
}

}  // namespace

namespace {

// The watch's stored orientation reaches the platform; a value out of range is portrait,
// and other platforms keep theirs.
TEST(WatchOrientation, TheStoredOrientationReachesThePlatform) {
  struct Case {
    engine::PlatformType platform;
    int stored;
    int orientation;
  };
  // On the watch a stored 2 arrives as 2, and 7 is out of range and becomes 0. On the computer
  // even the 3 is ignored and the orientation stays 0.
  for (const Case& c :
       {Case{engine::PlatformType::Watch, 2, 2}, Case{engine::PlatformType::Watch, 7, 0},
        Case{engine::PlatformType::PC, 3, 0}}) {
    // Every round uses the same directory name; the store clears it when made and again when it
    // goes, so no value carries over to the next case.
    TempStore store("orient");
    {
      const char* key = std::getenv("ZEPHLETS_SAVE_KEY");
      testkit::Harness h;
      engine::Stores stores = engine::Stores::Open(store.file(), key ? key : "", &h.engine().log());
      ASSERT_TRUE(stores.plain->SetInt(game::StoreKeys::kOrient, c.stored));
    }
    GameRun run(c.platform, store.file());
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.h.engine().app().screenOrientation, c.orientation) << c.stored;
  }
}

}  // namespace

/*
 * Tests a manager that opens windows by id, closing the others or fading between them, and a
 * message window that closes itself after eight seconds. The first fixture fills the manager's
 * list while its object is inactive; Enable then sets the default id and activates it, which opens
 * the first window. After that, windows open through the manager or through their own next and
 * previous links, and the linked changes run through the core's fader over stepped time. The
 * second fixture works without a manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/ui/GenericWindow.h"
#include "game/ui/MessageWindow.h"
#include "game/ui/OutputWindow.h"
#include "game/ui/WindowManager.h"
#include "game/ui/Windows.h"
#include "testkit/Harness.h"

namespace {

using game::GenericWindow;
using game::Windows;

constexpr int Id(Windows w) {
  return static_cast<int>(w);
}

// The four windows of the Windows list, each with a focusable button, made before their
// manager is enabled.
class WindowManagerTest : public ::testing::Test {
 protected:
  WindowManagerTest() : gc(game::CreateGameCore(h.engine())) {
    engine::GameObject& windows = h.engine().CreateObject("Windows");
    engine::GameObject& root = h.engine().CreateObject("WindowManager");
    // Inactive while it is being filled: the manager must not be enabled before it has its fader
    // and its windows.
    root.SetActive(false);
    manager = &root.AddComponent<game::WindowManager>();
    manager->fader = gc.fader;
    // The order has to follow the Windows enumeration, because the slot is worked out from the id.
    for (const char* name : {"Splash", "Start", "Game", "Output"}) {
      engine::GameObject& object = windows.CreateChild(name);
      auto& window = object.AddComponent<GenericWindow>();
      window.firstSelected = &object.CreateChild("Button").AddComponent<engine::UiButton>();
      manager->windows.emplace_back(window);
    }
  }

  // Enabling points the static pointer at this fixture's manager, which goes away with the
  // harness, so it must not be left for later tests.
  ~WindowManagerTest() override { GenericWindow::manager = nullptr; }

  // SplashWindow, id 1, is slot 0 and OutputWindow, id 4, is slot 3. None has no slot and must not
  // be passed here.
  GenericWindow& Window(Windows id) { return *manager->windows[Id(id) - 1]; }
  bool Shown(Windows id) { return Window(id).gameObject().activeSelf(); }
  void Enable(Windows first) {
    // Set before the activation, which reads it to open the first window.
    manager->defaultWindowID = Id(first);
    manager->gameObject().SetActive(true);
  }

  testkit::Harness h;
  game::GameController& gc;
  game::WindowManager* manager = nullptr;
};

TEST_F(WindowManagerTest, WindowsCloseThemselvesAndTheDefaultOpensFirst) {
  Enable(Windows::SplashWindow);
  EXPECT_EQ(GenericWindow::manager, manager);
  EXPECT_TRUE(Shown(Windows::SplashWindow));
  EXPECT_FALSE(Shown(Windows::StartWindow));
  EXPECT_FALSE(Shown(Windows::GameWindow));
  EXPECT_EQ(manager->currentWindowID, Id(Windows::SplashWindow));
  EXPECT_EQ(h.engine().ui().Focused(), Window(Windows::SplashWindow).firstSelected.Get());
}

// Identifiers are one more than list slots: None and ids past the list name no window.
TEST_F(WindowManagerTest, IdsThatNameNoWindowChangeNothing) {
  Enable(Windows::StartWindow);
  for (int id : {0, -1, 5, 99}) {
    EXPECT_EQ(manager->GetWindow(id), nullptr) << id;
    // Open is asked to close the others, yet when the id names no window the current one has to
    // stay open.
    EXPECT_EQ(manager->Open(id, true), nullptr) << id;
    EXPECT_EQ(manager->currentWindowID, Id(Windows::StartWindow)) << id;
    EXPECT_TRUE(Shown(Windows::StartWindow)) << id;
  }
  EXPECT_EQ(manager->GetWindow(Id(Windows::OutputWindow)), &Window(Windows::OutputWindow));
}

// The windows still close themselves, and a default of None is not logged as an error.
TEST_F(WindowManagerTest, ADefaultOfNoneOpensNothing) {
  Enable(Windows::None);
  for (Windows w : {Windows::SplashWindow, Windows::StartWindow, Windows::GameWindow}) {
    EXPECT_FALSE(Shown(w));
  }
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(WindowManagerTest, OpenClosesTheOthersUnlessToldNot) {
  Enable(Windows::SplashWindow);
  manager->Open(Id(Windows::GameWindow), false);
  EXPECT_TRUE(Shown(Windows::SplashWindow));
  EXPECT_TRUE(Shown(Windows::GameWindow));
  manager->Open(Id(Windows::StartWindow), true);
  EXPECT_FALSE(Shown(Windows::SplashWindow));
  EXPECT_FALSE(Shown(Windows::GameWindow));
  EXPECT_TRUE(Shown(Windows::StartWindow));
}

TEST_F(WindowManagerTest, NextWindowFadesToBlackThenOpensAndClears) {
  Enable(Windows::SplashWindow);
  h.Step();
  Window(Windows::SplashWindow).nextWindow = Id(Windows::StartWindow);
  Window(Windows::SplashWindow).OnNextWindow();
  // Halfway to black: the old window is still up beneath the darkening screen.
  h.StepSeconds(0.5f);
  EXPECT_TRUE(Shown(Windows::SplashWindow));
  EXPECT_GT(gc.fader->alpha(), 0.3f);
  // 1.1 s in all: the windows have changed places at black. By 2.2 s the screen is clear and the
  // fader's object is off again.
  h.StepSeconds(0.6f);
  EXPECT_FALSE(Shown(Windows::SplashWindow));
  EXPECT_TRUE(Shown(Windows::StartWindow));
  h.StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(gc.fader->alpha(), 0.f);
  EXPECT_FALSE(gc.fader->gameObject().activeSelf());
}

TEST_F(WindowManagerTest, ALinkToNoWindowDoesNotFade) {
  Enable(Windows::StartWindow);
  h.Step();
  GenericWindow& start = Window(Windows::StartWindow);
  for (int link : {Id(Windows::None), 7}) {
    start.previousWindow = link;
    EXPECT_FALSE(start.OnPreviousWindow().IsRunning()) << link;
    // A fade started by mistake would still be clearing after 1.2 s, so the fader's object would
    // be found active.
    h.StepSeconds(1.2f);
    EXPECT_FALSE(gc.fader->gameObject().activeSelf()) << link;
    EXPECT_TRUE(Shown(Windows::StartWindow)) << link;
  }
  EXPECT_EQ(h.errors().size(), 1u) << "only the id past the list is a content error";
}

// A notice during a map's fade to black must not clear the screen under it.
TEST_F(WindowManagerTest, ANoticeLeavesAFadeInProgressAlone) {
  Enable(Windows::GameWindow);
  h.StepSeconds(1.1f);
  engine::GameObject& object = h.engine().CreateObject("Output");
  auto& output = object.AddComponent<game::OutputWindow>();
  // Sets up the black screen by hand, as it stands in the middle of a map change.
  gc.fader->gameObject().SetActive(true);
  gc.fader->SetAlpha(1);
  output.LocalMessage("You're feeling sluggish...");
  // Longer than one half of a fade, so a clearing begun by the notice would have lowered the alpha
  // by now.
  h.StepSeconds(1.2f);
  EXPECT_TRUE(gc.fader->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gc.fader->alpha(), 1.f);
  EXPECT_TRUE(output.gameObject().activeSelf());
}

class WindowMessageTest : public ::testing::Test {
 protected:
  WindowMessageTest() {
    engine::GameObject& object = h.engine().CreateObject("MessageWindow");
    // The label is made before the window component, which finds it by itself: the fixture never
    // sets textInstance.
    engine::GameObject& label = object.CreateChild("Label");
    label.AddComponent<engine::UiText>();
    window = &object.AddComponent<game::MessageWindow>();
  }

  bool Shown() const { return window->gameObject().activeSelf(); }

  testkit::Harness h;
  game::MessageWindow* window = nullptr;
};

TEST_F(WindowMessageTest, ClosesItselfEightSecondsAfterOpening) {
  EXPECT_FALSE(Shown());
  window->SetText("Saved");
  EXPECT_EQ(window->textInstance->text, "Saved");
  window->Open();
  // 7.9 s and then 8.1 s: the two checks enclose the eight-second mark.
  h.StepSeconds(7.9f);
  EXPECT_TRUE(Shown());
  h.StepSeconds(0.2f);
  EXPECT_FALSE(Shown());
}

TEST_F(WindowMessageTest, OpeningAgainRestartsTheCountdown) {
  window->Open();
  h.StepSeconds(6.f);
  window->Open();
  // 12 s after the first opening, whose countdown would have ended at 8 s, but only 6 s after the
  // second. The last step reaches 8.1 s after the second.
  h.StepSeconds(6.f);
  EXPECT_TRUE(Shown());
  h.StepSeconds(2.1f);
  EXPECT_FALSE(Shown());
}

}  // namespace

// Every screen walked by keys alone, then by the gamepad alone: each button is reached by
// directions and pressed by confirm, with the game as the executable sets it up.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PlainStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/items/CountSelectorUI.h"
#include "game/items/InventoryUI.h"
#include "game/party/CloudMenu.h"
#include "game/party/NickNameMenu.h"
#include "game/party/PartyScreen.h"
#include "game/party/ZephletParty.h"
#include "game/ui/GameWindow.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SleepMenu.h"
#include "game/ui/StartUpUi.h"
#include "game/ui/StartWindow.h"
#include "testkit/Harness.h"

namespace {

using engine::GamepadButton;
using engine::Key;
using engine::NavDirection;
using game::GameState;

enum class Device { Keys, Pad };

// Runs the real game setup in a test harness and drives it with one device. Tests read the result
// through gc(), ui() and Find(), and press through Move, Confirm and Back, which pick the key or
// the pad button from the device. Each press steps the engine, so the focus can be read right
// after it.
struct KeyRun {
  // With title set, no new game is asked for and the party, bag and storage stay empty. A
  // constructor can't hold an ASSERT, so a failed start is only recorded in started, and tests
  // assert that before they touch the controller.
  KeyRun(Device d, engine::PlatformType platform = engine::PlatformType::PC, bool title = false)
      : device(d) {
    options.headless = true;
    options.newGame = !title;
    options.platform = platform;
    options.contentDir = ZEPH_CONTENT_DIR;
    // The table counts on these values: Sproutle must be second for the Switch1 row, and three
    // tonics make the Minus row end at 2.
    if (!title) options.party = "Nibbun:10,Sproutle:8";
    if (!title) options.bag = "Tonic:3";
    if (!title) options.storage = "Drizzop:5";
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    started = setup->Start(*dump, error);
    EXPECT_TRUE(started) << error;
    if (started) h.Step(2);
  }

  game::GameController& gc() { return *setup->controller(); }
  engine::UiSystem& ui() { return h.engine().ui(); }

  // Takes the first match in scene order, then root order, and gives null when no scene has one.
  template <class T>
  T* Find() {
    std::vector<T*> found;
    for (const auto& scene : h.engine().scenes())
      for (const auto& root : scene->roots()) root->GetComponentsInChildren(found);
    return found.empty() ? nullptr : found.front();
  }

  // Down for one frame and up for the next, so two calls in a row are two separate presses and not
  // one long hold.
  void Button(GamepadButton b) {
    h.engine().input().SetGamepadButton(b, true);
    h.Step();
    h.engine().input().SetGamepadButton(b, false);
    h.Step();
  }
  void Key1(Key k) {
    h.Tap(k);
    h.Step();
  }
  void Move(NavDirection d) {
    // Both tables are indexed by the direction's enum value, so their order must stay that of
    // NavDirection: up, down, left, right.
    static constexpr Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    static constexpr GamepadButton pads[] = {GamepadButton::DPadUp, GamepadButton::DPadDown,
                                             GamepadButton::DPadLeft, GamepadButton::DPadRight};
    const auto i = static_cast<size_t>(d);
    if (device == Device::Keys) {
      Key1(keys[i]);
    } else {
      Button(pads[i]);
    }
  }
  void Confirm() {
    if (device == Device::Keys) {
      Key1(Key::Return);
    } else {
      Button(GamepadButton::South);
    }
  }
  // Escape also opens the watch from free roam, while the pad has Start for that and East only
  // goes back here; so OpenWatch picks its own buttons.
  void Back() {
    if (device == Device::Keys) {
      Key1(Key::Escape);
    } else {
      Button(GamepadButton::East);
    }
  }

  // Used mostly in failure messages, to tell where a walk got stuck; empty when nothing has the
  // focus.
  std::string FocusName() {
    engine::UiSelectable* f = ui().Focused();
    return f ? f->gameObject().name : "";
  }

  // Searches depth first, the object itself before its children. An inactive object of the same
  // name doesn't end the search, so a hidden screen's button is passed over for a visible one.
  static engine::GameObject* Named(engine::GameObject& o, const std::string& name) {
    if (o.name == name && o.ActiveInHierarchy()) return &o;
    for (auto& c : o.children())
      if (engine::GameObject* g = Named(*c, name)) return g;
    return nullptr;
  }
  // A row's widget: its own selectable, or the one inside it.
  static engine::UiSelectable* SelectableOf(engine::GameObject* g) {
    if (!g) return nullptr;
    auto* s = g->GetComponentInChildren<engine::UiSelectable>();
    // Only the first selectable found counts: when it can't take the focus the answer is null,
    // with no look at the others.
    return s && s->CanFocus() ? s : nullptr;
  }
  // The named widget, first under the focused widget's root (its screen).
  engine::UiSelectable* Widget(const std::string& name) {
    // Names such as Close and Ok are shared by several screens, so the screen that has the focus
    // must be searched before the rest.
    if (engine::UiSelectable* f = ui().Focused()) {
      engine::GameObject* root = &f->gameObject();
      while (root->parent()) root = root->parent();
      if (engine::UiSelectable* s = SelectableOf(Named(*root, name))) return s;
    }
    // Reached when nothing has the focus, or when the focused root has no focusable widget of that
    // name.
    for (const auto& scene : h.engine().scenes())
      for (const auto& root : scene->roots())
        if (engine::UiSelectable* s = SelectableOf(Named(*root, name))) return s;
    return nullptr;
  }

  // As a player looking at the screen: the key towards the widget, along the axis it is
  // farthest on, until it has the focus. Every step must move the focus.
  bool WalkTo(const std::string& name, int maxSteps = 40) {
    for (int i = 0; i < maxSteps; ++i) {
      engine::UiSelectable* from = ui().Focused();
      // Looked up again on every step, since a move can scroll a list and so shift the rectangles.
      engine::UiSelectable* to = Widget(name);
      // The check on from matters: with no focus and no such widget both are null, and that must
      // not count as arrived.
      if (from && from == to) return true;
      // A walk can't begin without a focus. Callers first have to open a screen that sets one, or
      // press a direction themselves.
      if (!from || !to || !from->Rect() || !to->Rect()) return false;
      // Points from the focus to the target, with y growing downwards. For example (30, -12) is
      // wider than high, so Right is pressed first, and if the focus stays put, Up is tried. A tie
      // goes to the vertical axis.
      const engine::Vec2 v = to->Rect()->worldRect().Center() - from->Rect()->worldRect().Center();
      const bool across = std::fabs(v.x) > std::fabs(v.y);
      NavDirection d = across ? (v.x > 0 ? NavDirection::Right : NavDirection::Left)
                              : (v.y > 0 ? NavDirection::Down : NavDirection::Up);
      Move(d);
      if (ui().Focused() == from) {
        // Blocked on that axis: try the other one.
        d = across ? (v.y > 0 ? NavDirection::Down : NavDirection::Up)
                   : (v.x > 0 ? NavDirection::Right : NavDirection::Left);
        Move(d);
        // Both axes are blocked, so more presses would only repeat the same two.
        if (ui().Focused() == from) return false;
      }
    }
    // The loop compares only at its top, so the last allowed step may have arrived without being
    // seen yet.
    return ui().Focused() && ui().Focused() == Widget(name);
  }

  // Declared before dump and setup, which are built on its engine: members are destroyed in
  // reverse order, so the engine outlives both.
  testkit::Harness h;
  Device device;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
  bool started = false;
};

// One screen, one button: how the screen is opened, the widget's name, and what pressing it
// must do.
struct ScreenButton {
  const char* screen;
  const char* button;
  // Must leave a widget focused, or the walk to the button fails at once.
  std::function<void(KeyRun&)> open;
  // Asked two frames after the confirm press.
  std::function<bool(KeyRun&)> done;
};

void OpenWatch(KeyRun& r) {
  if (r.device == Device::Keys) {
    r.Key1(Key::Escape);
  } else {
    r.Button(GamepadButton::Start);
  }
  r.h.Step(40);  // the watch zooms in
}

void OpenBagOnTonic(KeyRun& r) {
  OpenWatch(r);
  r.WalkTo("Bag");
  r.Confirm();
  r.h.Step(2);
  // The tonic sits below the six tools.
  r.Move(NavDirection::Down);
  // Choosing the tonic brings out its buttons, among them UseOnMon, Sort and Trash.
  r.Confirm();
}

void OpenParty(KeyRun& r) {
  OpenWatch(r);
  r.WalkTo("Party");
  r.Confirm();
  r.h.Step(2);
}

void OpenSettings(KeyRun& r) {
  OpenWatch(r);
  r.WalkTo("Settings");
  r.Confirm();
  r.h.Step(2);
}

// Opened by a direct call, as the walk under test starts inside the menu and not in the world.
void OpenSleep(KeyRun& r) {
  r.Find<game::SleepMenu>()->SetUpSleepMenu();
  r.h.Step(30);
}

void OpenCloud(KeyRun& r) {
  r.Find<game::CloudMenu>()->OpenCloudMenu();
  r.h.Step(2);
}

game::InventoryUI* Bag(KeyRun& r) {
  return r.Find<game::InventoryUI>();
}

bool BagClosed(KeyRun& r) {
  return !Bag(r)->IsOpen();
}

bool PartyOpen(KeyRun& r) {
  return r.Find<game::PartyScreen>()->IsOpen();
}

// A key that was never stored reads as 0.
int Setting(KeyRun& r, const char* key) {
  return r.setup->settingsMenu()->plain->GetInt(key, 0);
}

std::vector<ScreenButton> Table() {
  // Done means a non-zero value is stored, so these rows hold only for settings that start at 0 or
  // unset in a new game.
  auto settingFlips = [](const char* key) {
    return [key](KeyRun& r) { return Setting(r, key) != 0; };
  };
  return {
      {"watch", "Party", OpenWatch, PartyOpen},
      {"watch", "Bag", OpenWatch, [](KeyRun& r) { return Bag(r)->IsOpen(); }},
      {"watch", "Settings", OpenWatch,
       [](KeyRun& r) { return r.Find<game::SettingsMenu>()->IsOpen(); }},
      {"watch", "Close", OpenWatch,
       [](KeyRun& r) { return r.gc().state() == GameState::FreeRoam; }},
      {"bag", "UseOnMon", OpenBagOnTonic, PartyOpen},
      {"bag", "Sort", OpenBagOnTonic,
       [](KeyRun& r) { return Bag(r)->state == game::InventoryUIState::Sort; }},
      {"bag", "Trash", OpenBagOnTonic,
       [](KeyRun& r) { return Bag(r)->countSelector && Bag(r)->countSelector->IsShown(); }},
      {"bag", "Close", OpenBagOnTonic, BagClosed},
      {"count", "Minus",
       [](KeyRun& r) {
         // The selector starts at the whole slot, 3 tonics, so one press of Minus must leave 2.
         OpenBagOnTonic(r);
         r.WalkTo("Trash");
         r.Confirm();
       },
       [](KeyRun& r) { return Bag(r)->countSelector->currCount == 2; }},
      {"count", "Ok",
       [](KeyRun& r) {
         OpenBagOnTonic(r);
         r.WalkTo("Trash");
         r.Confirm();
       },
       [](KeyRun& r) { return !Bag(r)->countSelector->IsShown(); }},
      {"party", "Member1", OpenParty, [](KeyRun& r) { return r.Widget("Switch") != nullptr; }},
      {"party", "Switch1",
       [](KeyRun& r) {
         OpenParty(r);
         r.Confirm();  // the first member's choices
         r.WalkTo("Switch");
         r.Confirm();
       },
       [](KeyRun& r) {
         // The party starts as Nibbun, Sproutle. Pressing Switch1 swaps places 0 and 1, which puts
         // Sproutle in front.
         return r.Find<game::ZephletParty>()->Zephlets[0].GetNickName() == "Sproutle";
       }},
      {"sleep", "HalfDay", OpenSleep,
       [](KeyRun& r) { return r.Find<game::SleepMenu>()->Hours() == 12; }},
      {"sleep", "FullDay", OpenSleep,
       [](KeyRun& r) { return r.Find<game::SleepMenu>()->Hours() == 24; }},
      {"sleep", "Sleep", OpenSleep,
       [](KeyRun& r) { return r.Find<game::SleepMenu>()->IsSleeping(); }},
      {"cloud", "Entry0", OpenCloud, [](KeyRun& r) { return r.Widget("Inspect") != nullptr; }},
      {"cloud", "Close", OpenCloud, [](KeyRun& r) { return !r.Find<game::CloudMenu>()->IsOpen(); }},
      {"settings", "AskName", OpenSettings, settingFlips(game::StoreKeys::kAskName)},
      {"settings", "AutoSwap", OpenSettings, settingFlips(game::StoreKeys::kAutoSwap)},
      {"settings", "FootSteps", OpenSettings, settingFlips(game::StoreKeys::kFootSteps)},
      {"settings", "Siren", OpenSettings, settingFlips(game::StoreKeys::kSiren)},
      {"settings", "PassOut", OpenSettings,
       [](KeyRun& r) { return !r.Find<game::SettingsMenu>()->IsOpen(); }},
      {"settings", "Back", OpenSettings,
       [](KeyRun& r) { return !r.Find<game::SettingsMenu>()->IsOpen(); }},
  };
}

// Each test of this suite runs once per device.
class ScreenByDevice : public ::testing::TestWithParam<Device> {};

TEST_P(ScreenByDevice, EveryButtonIsReachedAndDoesItsThing) {
  for (const ScreenButton& row : Table()) {
    SCOPED_TRACE(std::string(row.screen) + " / " + row.button);
    // A fresh game for each row, because a press changes state that a later row relies on, such as
    // the order of the party.
    KeyRun run(GetParam());
    ASSERT_TRUE(run.started);
    row.open(run);
    // An unreachable button ends the test for this device, while a wrong effect below is recorded
    // and the next row still runs.
    ASSERT_TRUE(run.WalkTo(row.button)) << "stuck on " << run.FocusName();
    run.Confirm();
    run.h.Step(2);
    EXPECT_TRUE(row.done(run));
  }
}

// The title's name field: typed into at once, left by an arrow or the d-pad, and the hero
// choice and Start reached from it.
TEST_P(ScreenByDevice, TheTitleIsPlayedFromTheNameToStart) {
  KeyRun run(GetParam(), engine::PlatformType::PC, true);
  ASSERT_TRUE(run.started);
  run.Confirm();  // past the splash
  // The menu takes a while to appear after the splash, and WalkTo fails while nothing is focused,
  // so up to 600 frames are allowed for a first focus.
  ASSERT_TRUE(run.h.RunUntil([&run] { return run.ui().Focused() != nullptr; }, 600));
  ASSERT_TRUE(run.WalkTo("NewGame")) << run.FocusName();
  run.Confirm();
  run.h.Step(2);
  game::StartWindow* title = run.setup->startUp()->title;
  ASSERT_EQ(title->screen(), "intro");
  // The field is already being edited when the intro opens; nothing has walked to it.
  ASSERT_TRUE(run.ui().IsEditingText());
  run.h.engine().input().AddText("Ann");
  run.h.Step();
  run.Move(NavDirection::Down);
  EXPECT_FALSE(run.ui().IsEditingText());
  EXPECT_NE(run.FocusName(), "NameField");
  ASSERT_TRUE(run.WalkTo("NextHero")) << run.FocusName();
  run.Confirm();
  EXPECT_EQ(title->heroChoice, 1);
  ASSERT_TRUE(run.WalkTo("Start")) << run.FocusName();
  run.Confirm();
  EXPECT_EQ(title->introMessage->text, "");
  // The title doesn't have to vanish on the frame Start is pressed; it gets up to 600 frames to go
  // inactive.
  EXPECT_TRUE(run.h.RunUntil([title] { return !title->gameObject().activeSelf(); }, 600));
}

// After a catch: confirm with nothing typed keeps the name and says nothing; back skips;
// the arrows or the d-pad leave the field for OK and No.
TEST_P(ScreenByDevice, TheNicknameQuestionIsAnsweredWithoutAPointer) {
  struct Case {
    const char* name;
    std::function<void(KeyRun&)> answer;
  };
  const std::vector<Case> cases = {
      {"confirm", [](KeyRun& r) { r.Confirm(); }},
      {"back", [](KeyRun& r) { r.Back(); }},
      {"Ok",
       [](KeyRun& r) {
         // Leaves the text field first, so that the walk starts from a button.
         r.Move(NavDirection::Down);
         // This ASSERT returns from the lambda only; the checks after the answer still run for the
         // case.
         ASSERT_TRUE(r.WalkTo("Ok")) << r.FocusName();
         r.Confirm();
       }},
      {"No",
       [](KeyRun& r) {
         r.Move(NavDirection::Down);
         ASSERT_TRUE(r.WalkTo("No")) << r.FocusName();
         r.Confirm();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KeyRun run(GetParam());
    ASSERT_TRUE(run.started);
    game::NickNameMenu* nick = run.Find<game::NickNameMenu>();
    ASSERT_NE(nick, nullptr);
    nick->OpenForName("Sproutle");
    run.h.Step(2);
    c.answer(run);
    run.h.Step(2);
    EXPECT_FALSE(nick->IsOpen());
    // Nothing was typed in these cases, so whichever way the question is closed there is no new
    // name to accept.
    EXPECT_EQ(nick->acceptedName, "");
    EXPECT_EQ(nick->lastMessage, "");
  }
}

// Discarding the whole slot hides the buttons the focus was on: the next direction finds the
// bag again, so the keys still walk it and close it.
TEST_P(ScreenByDevice, AHiddenFocusIsFoundAgainByTheNextDirection) {
  KeyRun run(GetParam());
  ASSERT_TRUE(run.started);
  OpenBagOnTonic(run);
  ASSERT_TRUE(run.WalkTo("Trash"));
  run.Confirm();
  ASSERT_TRUE(run.WalkTo("Ok"));
  run.Confirm();  // all three
  run.h.Step(2);
  ASSERT_FALSE(Bag(run)->countSelector->IsShown());
  // Pressed by hand since WalkTo needs a focus to start from, and the discard has just hidden the
  // one there was.
  run.Move(NavDirection::Up);
  ASSERT_NE(run.ui().Focused(), nullptr);
  ASSERT_TRUE(run.WalkTo("Close")) << run.FocusName();
  run.Confirm();
  run.h.Step(2);
  EXPECT_TRUE(BagClosed(run));
}

INSTANTIATE_TEST_SUITE_P(KeyWalk, ScreenByDevice, ::testing::Values(Device::Keys, Device::Pad),
                         [](const auto& info) {
                           return info.param == Device::Keys ? "Keys" : "Pad";
                         });

// The settings list scrolled every way on every layout: to its end, where its last row
// shows whole, and by keys never with a row cut at the viewport's edges.
enum class Scrolling { Wheel, Drag, Keys };

struct ScrollCase {
  Scrolling how;
  engine::PlatformType platform;
};

class SettingsScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(SettingsScroll, TheListReachesItsLastRow) {
  const ScrollCase c = GetParam();
  // The device matters only to the Keys case; wheel and drag go straight to the input.
  KeyRun run(Device::Keys, c.platform);
  ASSERT_TRUE(run.started);
  game::SettingsMenu& menu = *run.setup->settingsMenu();
  menu.OpenSettingsMenu();
  run.h.Step(2);
  engine::UiScrollView& view = *menu.scroll;
  const engine::UiRect& viewRect = *view.gameObject().GetComponent<engine::UiRect>();
  // Turns canvas units into pointer units. With a scale factor of 4 and a pointer scale of 2 it is
  // 2, so a drag of 10 canvas units moves the pointer by 20.
  const float toPointer = viewRect.canvas()->scaleFactor() / run.ui().PointerScale();
  const engine::Vec2 middle = viewRect.worldRect().Center() * toPointer;
  engine::Input& in = run.h.engine().input();
  // Ends at the bottom of the list or after 40 tries; the checks below tell the two apart.
  for (int i = 0; i < 40 && view.offset().y < view.maxOffset().y; ++i) {
    switch (c.how) {
      case Scrolling::Wheel:
        // The pointer is put over the list, unpressed, before the wheel turns.
        in.SetPointer(engine::Pointer::kMouseId, middle, false);
        in.AddScroll({0, -1});
        run.h.Step();
        break;
      case Scrolling::Drag:
        run.h.Pointer(0, middle, true);
        run.h.Step();
        for (int k = 1; k <= 4; ++k) {
          // The pointer goes up by 10, 20, 30 and 40 canvas units from the middle, a frame each,
          // which pulls the list on. Every round starts from the middle again.
          run.h.Pointer(0, middle - engine::Vec2{0, 10.f * k} * toPointer, true);
          run.h.Step();
        }
        // Released where the last held step left it, at 40, so the release adds no movement of its
        // own.
        run.h.Pointer(0, middle - engine::Vec2{0, 40} * toPointer, false);
        run.h.Step(2);
        break;
      case Scrolling::Keys:
        run.Move(NavDirection::Down);
        // Offsets must be whole multiples of 16: 32 leaves no remainder, while 40 would leave 8
        // and cut a row at the top edge.
        EXPECT_EQ(std::fmod(view.offset().y, 16.f), 0.f) << "a row cut at " << view.offset().y;
        break;
    }
  }
  run.h.Step();
  // Without this, a list that can't scroll at all would pass the next check as 0 equal to 0.
  EXPECT_GT(view.offset().y, 0.f);
  EXPECT_EQ(view.offset().y, view.maxOffset().y);
  const engine::UiRectF last = run.Widget("PassOut")->Rect()->worldRect();
  const engine::UiRectF shown = viewRect.worldRect();
  // Both rectangles are in canvas units, so no conversion is needed; the 0.01 only absorbs float
  // rounding.
  EXPECT_GE(last.y, shown.y - 0.01f);
  EXPECT_LE(last.Bottom(), shown.Bottom() + 0.01f);
  EXPECT_TRUE(menu.IsOpen());  // no drag clicked a row's button on the way
}

// Three ways of scrolling on three platforms give nine cases.
std::vector<ScrollCase> ScrollCases() {
  std::vector<ScrollCase> out;
  for (Scrolling how : {Scrolling::Wheel, Scrolling::Drag, Scrolling::Keys})
    for (auto p :
         {engine::PlatformType::PC, engine::PlatformType::Mobile, engine::PlatformType::Watch})
      out.push_back({how, p});
  return out;
}

std::string ScrollCaseName(const ::testing::TestParamInfo<ScrollCase>& info) {
  // Both tables are indexed by enum value, so they must follow the order of Scrolling and
  // PlatformType. A wheel case on the watch is named WheelWatch.
  static constexpr const char* kHow[] = {"Wheel", "Drag", "Keys"};
  static constexpr const char* kWhere[] = {"Watch", "Mobile", "Pc", "Console"};
  return std::string(kHow[static_cast<int>(info.param.how)]) +
         kWhere[static_cast<int>(info.param.platform)];
}

INSTANTIATE_TEST_SUITE_P(KeyWalk, SettingsScroll, ::testing::ValuesIn(ScrollCases()),
                         ScrollCaseName);

}  // namespace

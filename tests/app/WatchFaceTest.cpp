#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/app/AppServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/core/GameController.h"
#include "game/core/GameState.h"
#include "game/items/InventoryUI.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemSlot.h"
#include "game/items/ItemSystem.h"
#include "game/trade/WalletLabel.h"
#include "game/ui/GameWindow.h"
#include "game/ui/OutputWindow.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"
#include "testkit/ScreenFit.h"

// The shipped game's layouts on touch screens: what a player sees in free roam and in bed.
namespace {

// The platform also decides whether a panel is measured against a round or a rectangular face.
struct Screen {
  engine::PlatformType platform;
  int width, height;
};

class TouchLayout : public ::testing::TestWithParam<Screen> {
 protected:
  // Platform and screen size go to the engine before the game is set up, so the layout is built
  // for the screen under test. Map and position stay unset options unless a test needs a certain
  // spot.
  void Start(std::optional<int> map = {}, std::optional<engine::Vec2> pos = {}) {
    h.engine().app().SetPlatformType(GetParam().platform);
    h.engine().ui().SetScreenSize(GetParam().width, GetParam().height);
    options.headless = true;
    options.newGame = true;
    options.platform = GetParam().platform;
    options.contentDir = ZEPH_CONTENT_DIR;
    options.map = map;
    options.pos = pos;
    options.time = "21:00";
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    ASSERT_TRUE(setup->Start(dump, error)) << error;
    h.Step(5);
  }
  bool Watch() const { return GetParam().platform == engine::PlatformType::Watch; }

  // Every object of every scene, depth first.
  std::vector<engine::GameObject*> All() {
    std::vector<engine::GameObject*> out, todo;
    for (auto& scene : h.engine().scenes())
      for (auto& root : scene->roots()) todo.push_back(root.get());
    while (!todo.empty()) {
      engine::GameObject* o = todo.back();
      todo.pop_back();
      out.push_back(o);
      for (auto& c : o->children()) todo.push_back(c.get());
    }
    return out;
  }
  // Hidden objects are found too, which lets a test assert that something is not shown. If a name
  // repeats, the first in the order of All wins; null means no scene has it.
  engine::GameObject* Named(const std::string& name) {
    for (engine::GameObject* o : All())
      if (o->name == name) return o;
    return nullptr;
  }
  // Names like "Back" repeat over the menus: look inside one of them.
  static engine::GameObject* NamedUnder(engine::GameObject& root, const std::string& name) {
    // The root itself may match; after it the children are searched in order, each with its whole
    // subtree before the next.
    if (root.name == name) return &root;
    for (auto& c : root.children())
      if (engine::GameObject* found = NamedUnder(*c, name)) return found;
    return nullptr;
  }
  // Counts an image only if its parents are active as well, so an icon inside a closed menu adds
  // nothing.
  int ShownWithSprite(const std::string& sprite) {
    int n = 0;
    for (engine::GameObject* o : All()) {
      const auto* image = o->GetComponent<engine::UiImage>();
      if (image && image->sprite == sprite && o->ActiveInHierarchy()) ++n;
    }
    return n;
  }
  // The object must carry a UiRect, as the component is used without a null check.
  static engine::UiRectF RectOf(engine::GameObject& o) {
    return o.GetComponent<engine::UiRect>()->worldRect();
  }
  // The comparisons are strict, so rectangles that only touch do not overlap: one spanning x 0 to
  // 10 and one starting at x 10 give false.
  static bool Overlap(const engine::UiRectF& a, const engine::UiRectF& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
  }
  void ExpectInside(engine::GameObject& o) {
    // The lines of the report are joined into the failure message, so a failing run tells what
    // sticks out.
    testkit::FitReport fit =
        testkit::CheckFit({&o}, Watch() ? testkit::Face::Round : testkit::Face::Rect);
    std::string lines;
    for (const std::string& l : fit.outside) lines += l + "\n";
    EXPECT_TRUE(fit.outside.empty()) << lines;
  }

  // Uses what stands above the player: the controls hide while its menu is open; Escape
  // closes it (a farewell line, read on with Space) and brings them back.
  void UseAboveAndCheckTheControls(int map, engine::Vec2 pos) {
    Start(map, pos);
    game::PlayerController& player = *game::PlayerController::Instance;
    player.animator()->SetFacingDirection(game::FacingDirection::Up);
    player.InteractButton();
    game::GameController& gc = *setup->controller();
    ASSERT_TRUE(h.RunUntil([&] { return gc.state() != game::GameState::FreeRoam; }, 60));
    h.Step(10);
    engine::GameObject& controls = *Named("OnScreenControls");
    for (const char* name : {"DPad", "JoyStick", "Interact", "Run"}) {
      if (engine::GameObject* o = NamedUnder(controls, name)) {
        EXPECT_FALSE(o->ActiveInHierarchy()) << name << " shows with the menu open";
      }
    }
    h.Tap(engine::Key::Escape);
    h.Step(60);
    if (gc.state() == game::GameState::Dialog) h.Tap(engine::Key::Space);
    ASSERT_TRUE(h.RunUntil([&] { return gc.state() == game::GameState::FreeRoam; }, 300));
    h.Step(5);
    EXPECT_TRUE(NamedUnder(controls, "Interact")->ActiveInHierarchy());
  }

  // Members are destroyed in reverse order, so the game set-up goes first and the engine it refers
  // to goes last. Keep the harness declared above the others.
  testkit::Harness h;
  app::Options options;
  app::StateDump dump{h.engine()};
  std::unique_ptr<app::GameSetup> setup;
};

TEST_P(TouchLayout, OneBagButtonAndTheHotBarOnTheFace) {
  Start();
  h.engine().ui().Prepare();
  // Exactly one: a missing button and a second one shown by another layout both fail.
  EXPECT_EQ(ShownWithSprite("ui_icon_bag"), 1);
  engine::GameObject* bar = Named("HotBar");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->ActiveInHierarchy());
  ExpectInside(*bar);
}

// In bed the move controls are hidden (nobody walks out of bed with them) and nothing
// shown covers the sleep panel; getting up brings them back.
TEST_P(TouchLayout, TheSleepPanelIsClearOfTheControls) {
  Start(5, engine::Vec2{202.5f, 4.5f});
  game::PlayerController& player = *game::PlayerController::Instance;
  player.animator()->SetFacingDirection(game::FacingDirection::Left);
  player.InteractButton();
  game::GameController& gc = *setup->controller();
  ASSERT_TRUE(h.RunUntil([&] { return gc.hooks.sleep.isSleepMenuOpen(); }, 600));
  h.Step(30);  // the panel has opened
  h.engine().ui().Prepare();
  engine::GameObject& panel = *NamedUnder(*Named("SleepCanvas"), "TopMenu");
  ExpectInside(panel);
  engine::GameObject& dPad = *Named("DPad");
  EXPECT_FALSE(dPad.ActiveInHierarchy());
  engine::GameObject& controls = *Named("OnScreenControls");
  for (auto& c : controls.children()) {
    if (!c->ActiveInHierarchy()) continue;
    EXPECT_FALSE(Overlap(RectOf(*c), RectOf(panel))) << c->name << " covers the panel";
  }
  NamedUnder(panel, "Back")->GetComponent<engine::UiButton>()->OnClick.Invoke();
  ASSERT_TRUE(h.RunUntil([&] { return !gc.hooks.sleep.isSleepMenuOpen(); }, 120));
  // Back gets the player up as well.
  ASSERT_TRUE(h.RunUntil([&] { return gc.state() == game::GameState::FreeRoam; }, 600));
  EXPECT_FALSE(player.isLayingDown);
  EXPECT_TRUE(dPad.ActiveInHierarchy());
}

// The bag, opened with Tab, lies inside the face, its texts dark on the light panel; the
// move and action controls hide while it is open, and on the watch what stays shown (its
// menu and bag buttons, the hot bar) is clear of it. Closed, the controls come back.
TEST_P(TouchLayout, TheBagFitsTheFaceAndReads) {
  Start();
  // Tab toggles the bag: this tap opens it and the one at the end closes it.
  h.Tap(engine::Key::Tab);
  h.Step(30);
  h.engine().ui().Prepare();
  engine::GameObject* panel = Named("BagMenu");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ActiveInHierarchy());
  ExpectInside(*panel);
  for (const char* name : {"Title", "Name", "Description", "Label"}) {
    const auto* text = NamedUnder(*panel, name)->GetComponent<engine::UiText>();
    EXPECT_EQ(text->color, engine::palette::buttonText) << name;
  }
  engine::GameObject& controls = *Named("OnScreenControls");
  for (const char* name : {"DPad", "JoyStick", "Interact", "Run"}) {
    // A control that this layout does not have counts as hidden, so null is accepted here, unlike
    // in the checks after closing.
    if (engine::GameObject* c = NamedUnder(controls, name)) {
      EXPECT_FALSE(c->ActiveInHierarchy()) << name << " shows with the bag open";
    }
  }
  if (Watch()) {
    std::vector<engine::GameObject*> shown{Named("HotBar"), Named("TimeText"), Named("DateText")};
    // The controls' children are added whole and filtered by what is active, so a button added
    // later is covered without a change here.
    for (auto& c : controls.children()) shown.push_back(c.get());
    for (engine::GameObject* c : shown) {
      if (!c->ActiveInHierarchy()) continue;
      EXPECT_FALSE(Overlap(RectOf(*c), RectOf(*panel))) << c->name << " lies under the bag";
    }
    // An item chosen: its name and description have room for their lines, inside the panel.
    NamedUnder(*panel, "Slot0")->GetComponent<engine::UiButton>()->OnClick.Invoke();
    h.Step();
    h.engine().ui().Prepare();
    // The chosen item fills in texts that were not there at the first check, so the panel is
    // measured again.
    ExpectInside(*panel);
    EXPECT_GE(RectOf(*NamedUnder(*panel, "Name")).height, 12.f);
    EXPECT_GE(RectOf(*NamedUnder(*panel, "Description")).height, 24.f);
  }
  h.Tap(engine::Key::Tab);
  h.Step(30);
  EXPECT_FALSE(panel->ActiveInHierarchy());
  EXPECT_TRUE(NamedUnder(controls, "Run")->ActiveInHierarchy());
  EXPECT_TRUE(NamedUnder(controls, "Interact")->ActiveInHierarchy());
}

// A notice stays inside the face and off the clock and the date.
TEST_P(TouchLayout, NoticesAreInsideTheFaceAndClearOfTheClock) {
  Start();
  h.engine().ui().Prepare();
  engine::GameObject* window = Named("OutputWindow");
  ASSERT_NE(window, nullptr);
  window->GetComponent<game::OutputWindow>()->LocalMessage("Spawn point set.");
  h.Step(30);
  h.engine().ui().Prepare();
  // Asserted before the measuring, since a notice that never appeared would prove nothing by its
  // position.
  ASSERT_TRUE(window->ActiveInHierarchy());
  ExpectInside(*window);
  for (const char* label : {"TimeText", "DateText"})
    EXPECT_FALSE(Overlap(RectOf(*window), RectOf(*Named(label)))) << label;
}

// Fishing from the route pond's west shore: while the bait list is open the move and action
// controls are hidden; once the float is out the reel's three buttons lie inside the face and
// clear of the clock, the date and the energy bar.
TEST_P(TouchLayout, TheReelsButtonsAreClearOfTheClockAndTheBaitListHidesThePad) {
  options.bag = "Worm:3";
  options.hotBar = 5;
  Start(1, engine::Vec2{79.5f, 23.5f});
  game::PlayerController& player = *game::PlayerController::Instance;
  player.animator()->SetFacingDirection(game::FacingDirection::Right);
  player.InteractButton();
  game::InventoryUI& baits = *game::ItemSystem::i->inventoryMenu;
  ASSERT_TRUE(h.RunUntil([&] { return baits.IsOpen(); }, 120));
  engine::GameObject& controls = *Named("OnScreenControls");
  for (const char* name : {"DPad", "JoyStick", "Interact", "Run"}) {
    if (engine::GameObject* c = NamedUnder(controls, name)) {
      EXPECT_FALSE(c->ActiveInHierarchy()) << name << " shows with the bait list open";
    }
  }
  for (const game::InvItemButton& b : baits.invItemButtons) {
    if (!b.itemSlot || b.itemSlot->item->itemType != game::ItemType::Bait) continue;
    baits.ItemClicked(b.buttonID);
    baits.UseItemButton();
    break;
  }
  engine::GameObject& pull = *Named("PullLine");
  ASSERT_TRUE(h.RunUntil([&] { return pull.ActiveInHierarchy(); }, 300));
  h.engine().ui().Prepare();
  std::vector<engine::GameObject*> top;
  for (engine::GameObject* o : All())
    if ((o->name == "TimeText" || o->name == "DateText" || o->name == "EnergyBar") &&
        o->ActiveInHierarchy())
      top.push_back(o);
  ASSERT_FALSE(top.empty());
  for (const char* name : {"PullLine", "SlideLD", "SlideRU"}) {
    engine::GameObject& button = *Named(name);
    ASSERT_TRUE(button.ActiveInHierarchy()) << name;
    ExpectInside(button);
    for (engine::GameObject* o : top) {
      EXPECT_FALSE(Overlap(RectOf(button), RectOf(*o))) << name << " covers " << o->name;
    }
  }
}

// The money on the watch's strap is blank while a page (here the player's) covers the watch,
// and back once the page is closed.
TEST_P(TouchLayout, TheMoneyOnTheStrapHidesUnderAPage) {
  options.money = 1234;
  Start();
  h.Tap(engine::Key::Escape);
  h.Step(30);
  const engine::UiText* money = nullptr;
  const game::GameWindow* window = nullptr;
  for (engine::GameObject* o : All()) {
    if (const auto* label = o->GetComponent<game::WalletLabel>()) money = label->text.Get();
    if (const auto* w = o->GetComponent<game::GameWindow>()) window = w;
  }
  ASSERT_NE(money, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(money->text, "1234 Zephins");
  for (int i = 0; i < 3; ++i) {
    h.Tap(engine::Key::Down);
    h.Step(3);
  }
  h.Tap(engine::Key::Return);
  h.Step(10);
  ASSERT_EQ(window->watchMenu(), game::GameWindow::WatchMenu::Player);
  EXPECT_TRUE(money->text.empty() || !money->gameObject().ActiveInHierarchy());
  h.Tap(engine::Key::Escape);
  h.Step(10);
  EXPECT_EQ(money->text, "1234 Zephins");
}

// The house's stove and the Healing Hall's vending machine open their menus with no dialogue
// first: the move and action controls still hide while the menu is open, and come back.
TEST_P(TouchLayout, TheCookingMenuHidesTheControls) {
  UseAboveAndCheckTheControls(5, {206.5f, 5.5f});
}

TEST_P(TouchLayout, TheVendingListHidesTheControls) {
  UseAboveAndCheckTheControls(10, {262.5f, 5.5f});
}

// The money on the watch's strap goes with the watch's buttons: a page over the face (the
// player's, smaller than the face on the watch) never has it peeking out under its edge.
TEST_P(TouchLayout, AWatchPageLeavesNoMoneyPeekingOut) {
  Start();
  game::GameWindow& window = *setup->gameWindow();
  window.OpenMenu();
  h.Step(5);
  ASSERT_TRUE(window.watchFront);
  engine::GameObject* money = NamedUnder(*window.watchFront, "Money");
  ASSERT_NE(money, nullptr);
  EXPECT_TRUE(money->ActiveInHierarchy());
  window.OpenPlayerInfo();
  h.Step(5);
  h.engine().ui().Prepare();
  engine::GameObject* page = Named("PlayerInfo");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->ActiveInHierarchy());
  EXPECT_FALSE(money->ActiveInHierarchy() && Overlap(RectOf(*money), RectOf(*page)));
  window.BackToTopMenu();
  h.Step(5);
  EXPECT_TRUE(money->ActiveInHierarchy());
}

// A wild battle hides the touch controls its panels would cover (interact and run lay under
// the message box on the watch); the battle's end brings them back with free roam.
TEST_P(TouchLayout, ABattleHidesTheActionAndMenuButtonsUntilItEnds) {
  options.battleAgent = "first";
  options.party = "Nibbun:30";
  Start(1, engine::Vec2{73.5f, 19.5f});
  game::GameController& gc = *setup->controller();
  engine::GameObject& controls = *Named("OnScreenControls");
  engine::GameObject& interact = *NamedUnder(controls, "Interact");
  engine::GameObject& run = *NamedUnder(controls, "Run");
  engine::GameObject& menu = *NamedUnder(controls, "Menu");
  ASSERT_TRUE(interact.ActiveInHierarchy());
  ASSERT_TRUE(run.ActiveInHierarchy());
  ASSERT_TRUE(menu.ActiveInHierarchy());
  const game::ZephletBase* foe = setup->parts().zephlets->FindSpecies("Sproutle");
  ASSERT_NE(foe, nullptr);
  gc.StartBattle(foe, 2);
  ASSERT_EQ(gc.state(), game::GameState::Battle);
  h.Step(60);
  EXPECT_FALSE(interact.ActiveInHierarchy());
  EXPECT_FALSE(run.ActiveInHierarchy());
  EXPECT_FALSE(menu.ActiveInHierarchy());
  ASSERT_TRUE(h.RunUntil([&] { return gc.state() == game::GameState::FreeRoam; }, 60 * 120));
  h.Step(5);
  EXPECT_TRUE(interact.ActiveInHierarchy());
  EXPECT_TRUE(run.ActiveInHierarchy());
  EXPECT_TRUE(menu.ActiveInHierarchy());
}

// The generator turns each parameter into a test name, and those names must be unique within the
// suite. Anything but Watch becomes "Mobile", so another screen needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Screens, TouchLayout,
                         ::testing::Values(Screen{engine::PlatformType::Watch, 512, 512},
                                           Screen{engine::PlatformType::Mobile, 1152, 648}),
                         [](const auto& info) {
                           return std::string(info.param.platform == engine::PlatformType::Watch
                                                  ? "Watch"
                                                  : "Mobile");
                         });

// The same screens and the computer's.
class HudLayout : public TouchLayout {};

// A notice lies clear of everything shown at the top: the clock, the date, the energy bar,
// the watch button and the touch menu and bag buttons (it once covered their ends).
TEST_P(HudLayout, ANoticeCoversNothingAtTheTop) {
  Start();
  engine::GameObject* window = Named("OutputWindow");
  ASSERT_NE(window, nullptr);
  window->GetComponent<game::OutputWindow>()->LocalMessage("Spawn point set.");
  h.Step(30);
  h.engine().ui().Prepare();
  ASSERT_TRUE(window->ActiveInHierarchy());
  const engine::UiRectF notice = RectOf(*window);
  int looked = 0;
  for (const char* name : {"TimeText", "DateText", "EnergyBar", "TopButton", "Menu", "Bag"}) {
    for (engine::GameObject* o : All()) {
      if (o->name != name || !o->ActiveInHierarchy() || !o->GetComponent<engine::UiRect>())
        continue;
      ++looked;
      EXPECT_FALSE(Overlap(notice, RectOf(*o))) << name;
    }
  }
  EXPECT_GE(looked, 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout,
                         ::testing::Values(Screen{engine::PlatformType::PC, 1280, 720},
                                           Screen{engine::PlatformType::Watch, 512, 512},
                                           Screen{engine::PlatformType::Mobile, 1152, 648}),
                         [](const auto& info) {
                           switch (info.param.platform) {
                             case engine::PlatformType::Watch:
                               return std::string("Watch");
                             case engine::PlatformType::Mobile:
                               return std::string("Mobile");
                             default:
                               return std::string("Pc");
                           }
                         });

}  // namespace

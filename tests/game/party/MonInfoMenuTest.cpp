/*
 * Checks the monster information menu: its four pages, the texts and pictures on them, input by
 * key and pointer, and the layout on each platform. The fixture builds the menu through its
 * builder, owns the monster on show and opens the menu through the builder's opener. Tests change
 * the monster before opening, then read the widgets directly. The last test reuses the fixture to
 * walk the whole widget tree once per page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPalette.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/party/MonInfoMenu.h"
#include "game/party/MonInfoMenuBuilder.h"
#include "game/zephlets/SkillTree.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"
#include "testkit/Harness.h"

namespace {

using engine::Vec2;
using game::MonInfoMenu;

// Loaded once and shared by the tests of this program, so a change to a species stays in place for
// tests that run later.
game::ZephletDatabase& Db() {
  static game::ZephletDatabase db = game::ZephletDatabase::Load(ZEPH_CONTENT_DIR);
  return db;
}

struct HeartCase {
  float friendship;
  std::vector<int> pictures;  // 0 empty .. 4 full
};

TEST(MonInfoHearts, EachHeartFillsInQuarters) {
  // A heart stands for 100 friendship and a quarter for 25, rounded down. 260 fills two hearts and
  // leaves 60, which is two quarters; 99 gives three quarters, not a full heart.
  const HeartCase cases[] = {
      {260, {4, 4, 2, 0, 0}}, {0, {0, 0, 0, 0, 0}},   {500, {4, 4, 4, 4, 4}},
      {99, {3, 0, 0, 0, 0}},  {125, {4, 1, 0, 0, 0}}, {475, {4, 4, 4, 4, 3}},
  };
  for (const HeartCase& c : cases) {
    std::vector<int> got;
    for (int k = 0; k < MonInfoMenu::kHearts; ++k)
      got.push_back(MonInfoMenu::HeartPicture(k, c.friendship));
    EXPECT_EQ(got, c.pictures) << c.friendship;
  }
}

// Public: the layout test builds one per platform.
class MonInfoMenuTest : public ::testing::Test {
 public:
  // The default lets the framework build the fixture without arguments, while the layout test
  // passes its own platform.
  explicit MonInfoMenuTest(engine::PlatformType platform = engine::PlatformType::PC) {
    // Platform and screen size are set before the builder runs, so the menu is made for them.
    h.engine().app().SetPlatformType(platform);
    if (platform == engine::PlatformType::Watch) h.engine().ui().SetScreenSize(512, 512);
    // Escape is the bound Back action.
    h.engine().input().LoadBindingsFile(std::string(ZEPH_CONTENT_DIR) + "/input/bindings.json");
    menu = &game::MonInfoMenuBuilder::Create(h.engine());
    open = game::MonInfoMenuBuilder::Opener(*menu);
    // A fixed seed gives the same monster on each run.
    engine::SeededRandom r(5);
    mon.emplace(game::Zephlet::Create(*Db().FindSpecies("Tindle"), 12, r));
    h.Step();
  }
  void Open() {
    open(*mon);
    h.Step();
  }
  std::string Text(const engine::Ref<engine::UiText>& t) { return t ? t->text : "<none>"; }
  Vec2 PointerAt(engine::GameObject& o) {
    // Lays the widgets out first, so that the rectangle read below is current.
    h.engine().ui().Prepare();
    auto* rect = o.GetComponent<engine::UiRect>();
    // Canvas units times the scale factor give screen pixels; dividing by the pointer scale gives
    // the units the pointer is fed in. With a factor of 3 and a pointer scale of 2, a centre at x
    // 100 is tapped at 150.
    float k = rect->canvas()->scaleFactor() / h.engine().ui().PointerScale();
    return rect->worldRect().Center() * k;
  }
  void Tap(engine::GameObject& o) {
    Vec2 at = PointerAt(o);
    // Press and release fall in separate frames, so the UI sees the button down before it comes
    // up.
    h.Pointer(0, at, true);
    h.Step();
    h.Pointer(0, at, false);
    h.Step();
  }

  testkit::Harness h;
  MonInfoMenu* menu = nullptr;
  std::function<void(game::Zephlet&)> open;
  // Optional, so that a test can destroy the monster while the menu still shows it.
  std::optional<game::Zephlet> mon;
};

// Open on a monster that is then released (or overwritten by a load): the menu closes
// instead of reading where the monster was.
TEST_F(MonInfoMenuTest, TheMenuClosesWhenItsMonsterLeaves) {
  Open();
  ASSERT_TRUE(menu->IsOpen());
  mon.reset();
  h.Step();
  EXPECT_FALSE(menu->IsOpen());
  EXPECT_EQ(menu->monster(), nullptr);
  EXPECT_FALSE(menu->root->activeSelf());
}

TEST_F(MonInfoMenuTest, PagesWrapBothWaysAndEscapeCloses) {
  Open();
  ASSERT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->currentPage(), 0);
  EXPECT_TRUE(menu->pages[0]->activeSelf());
  // False turns back: from page 0 it wraps to 3, the last of the four.
  menu->OnNextMenu(false);
  EXPECT_EQ(menu->currentPage(), 3);
  EXPECT_EQ(Text(menu->pageText), "Skill trees");
  menu->OnNextMenu(true);
  EXPECT_EQ(menu->currentPage(), 0);
  h.Tap(engine::Key::Right);
  h.Step();
  EXPECT_EQ(menu->currentPage(), 1);
  EXPECT_TRUE(menu->pages[1]->activeSelf());
  EXPECT_FALSE(menu->pages[0]->activeSelf());
  // Two steps back from page 1 pass 0 and wrap to 3.
  h.Tap(engine::Key::Left);
  h.Tap(engine::Key::Left);
  h.Step();
  EXPECT_EQ(menu->currentPage(), 3);
  h.Tap(engine::Key::Escape);
  h.Step();
  EXPECT_FALSE(menu->IsOpen());
}

TEST_F(MonInfoMenuTest, StatisticsShowHpExperienceAndHearts) {
  // Three below the maximum, so a text that mixed up current and maximum HP would not match.
  mon->SetHP(mon->MaxHP() - 3);
  mon->SetFriendship(260);
  Open();
  EXPECT_EQ(Text(menu->nameText), "Tindle");
  EXPECT_EQ(Text(menu->levelText), "LV. 12");
  EXPECT_EQ(Text(menu->hpText),
            std::to_string(mon->MaxHP() - 3) + "/" + std::to_string(mon->MaxHP()));
  // The second number is the experience at which the next level, 13, is reached.
  EXPECT_EQ(Text(menu->expText),
            std::to_string(mon->Exp()) + "/" + std::to_string(mon->Base().GetExpForLevel(13)));
  EXPECT_EQ(Text(menu->statTexts[1]), std::to_string(mon->Attack()));
  std::vector<float> fills;
  for (auto& heart : menu->hearts) fills.push_back(heart.fill->fillAmount);
  // The same 260 as in the hearts table: picture 2 of 4 becomes a fill of 0.5.
  EXPECT_EQ(fills, (std::vector<float>{1, 1, 0.5f, 0, 0}));
  EXPECT_FALSE(menu->rareSparkle->activeSelf());
}

TEST_F(MonInfoMenuTest, DataShowsTheLineAndOnlyTheTypesItHas) {
  // Seen flags are set in play; the shared test species are this test's only readers.
  Db().FindSpecies("Scorrow")->hasSeen = false;
  Db().FindSpecies("Tindle")->hasSeen = true;
  Open();
  menu->OnNextMenu(true);
  EXPECT_FALSE(menu->type2Image->gameObject().activeSelf());
  EXPECT_EQ(menu->type1Image->sprite, "type_fire");
  EXPECT_EQ(menu->evoSlots[0]->sprite, "tindle_front");
  // A seen species keeps its own colours under a white tint; an unseen one is tinted with ink.
  EXPECT_EQ(menu->evoSlots[0]->color, engine::Color::White());
  EXPECT_EQ(menu->evoSlots[1]->color, engine::palette::ink);
  EXPECT_TRUE(menu->evoSlots[2]->gameObject().activeSelf());

  engine::SeededRandom r(2);
  game::Zephlet single = game::Zephlet::Create(*Db().FindSpecies("Flitfin"), 5, r);
  // Opens on another monster while the menu is on page 1: the slots its line does not need are
  // hidden, and the menu goes back to the first page.
  open(single);
  EXPECT_TRUE(menu->evoSlots[0]->gameObject().activeSelf());
  EXPECT_FALSE(menu->evoSlots[1]->gameObject().activeSelf());
  EXPECT_EQ(menu->currentPage(), 0);
}

TEST_F(MonInfoMenuTest, MovesShowTheirRowsOrThatThereAreNone) {
  const int known = static_cast<int>(mon->Moves().size());
  // The checks below read the first move, so an empty list has to stop the test here.
  ASSERT_GT(known, 0);
  Open();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(menu->moveRows[k].row->activeSelf(), k < known) << k;
  const game::Move& first = mon->Moves()[0];
  EXPECT_EQ(Text(menu->moveRows[0].pp),
            std::to_string(first.PP()) + "/" + std::to_string(first.MaxPP()));
  // A prefix test again: the detail text has to begin with the description and may go on after it.
  EXPECT_EQ(Text(menu->moveDetailText).rfind(first.Base().description, 0), 0u);
  while (!mon->Moves().empty()) mon->ForgetMove(0);
  // Opened again so that the page is filled from the now empty move list.
  Open();
  EXPECT_EQ(Text(menu->moveDetailText), "No known moves!");
  EXPECT_FALSE(menu->moveRows[0].row->activeSelf());
}

TEST_F(MonInfoMenuTest, ACounterOf59UnlocksOnlyTheFirstNode) {
  mon->masteries = {59, 90, 0};
  Open();
  menu->OnNextMenu(false);
  EXPECT_EQ(menu->currentPage(), 3);
  EXPECT_EQ(Text(menu->treeTabs[0].counter), "59");
  // The border colour tells the state of a node: white is unlocked, mist is locked.
  EXPECT_EQ(menu->nodes[0].border->color, engine::Color::White());
  EXPECT_EQ(menu->nodes[1].border->color, engine::palette::mist);
  const game::SkillTree& tree = *mon->Base().skillTrees[0];
  Tap(*menu->nodes[0].node);
  EXPECT_EQ(Text(menu->nodeText), tree.nodes[0].description);
  Tap(*menu->treeTabs[1].tab);
  EXPECT_EQ(menu->currentTree(), 1);
  // 90 points: the third node is open on the second tree.
  EXPECT_EQ(menu->nodes[2].border->color, engine::Color::White());
  EXPECT_EQ(menu->nodes[3].border->color, engine::palette::mist);
  // Down moves on to the next tree, from 1 to 2.
  h.Tap(engine::Key::Down);
  h.Step();
  EXPECT_EQ(menu->currentTree(), 2);
}

// Every widget lies inside the round face of the watch, and inside the screen elsewhere.
class MonInfoLayout : public testing::TestWithParam<engine::PlatformType> {};

TEST_P(MonInfoLayout, EveryWidgetFitsTheScreen) {
  // A parameterised test has its own base class, so the menu fixture is built by hand here.
  // TestBody is pure virtual in the framework's Test class and needs an empty body before the type
  // can be created.
  struct Fixture : MonInfoMenuTest {
    explicit Fixture(engine::PlatformType p) : MonInfoMenuTest(p) {}
    void TestBody() override {}
  } f(GetParam());
  f.Open();
  int checked = 0;
  for (int page = 0; page < MonInfoMenu::kPages; ++page) {
    // Turning the page changes which widgets are active, so the layout is brought up to date for
    // each page.
    f.h.engine().ui().Prepare();
    std::vector<engine::GameObject*> todo{f.menu->root.Get()};
    while (!todo.empty()) {
      engine::GameObject* o = todo.back();
      todo.pop_back();
      // Skipped before its children are pushed, so a hidden page drops out with everything below
      // it.
      if (!o->activeSelf()) continue;
      for (auto& c : o->children()) todo.push_back(c.get());
      auto* rect = o->GetComponent<engine::UiRect>();
      // An object without a rectangle or canvas is not measured, but its children are already on
      // the list.
      if (!rect || !rect->canvas()) continue;
      const Vec2 canvas = rect->canvas()->size();
      const engine::UiRectF& r = rect->worldRect();
      for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.x, r.Bottom()},
                          Vec2{r.Right(), r.Bottom()}}) {
        if (GetParam() == engine::PlatformType::Watch) {
          // A corner must lie within half the shorter side from the centre. On a 512 by 512 canvas
          // that is 256, so a widget in the very corner, about 362 away, fails although it is
          // inside the square.
          const float radius = std::min(canvas.x, canvas.y) * 0.5f;
          EXPECT_LE((corner - canvas * 0.5f).Length(), radius + 0.01f) << o->name;
        } else {
          EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x <= canvas.x + 0.01f &&
                      corner.y <= canvas.y + 0.01f)
              << o->name;
        }
      }
      ++checked;
    }
    f.menu->OnNextMenu(true);
  }
  // Guards against a walk that finds next to nothing and passes for that reason. The count runs
  // over all pages, so a widget shown on each of them counts four times.
  EXPECT_GT(checked, 80);
}

INSTANTIATE_TEST_SUITE_P(Platforms, MonInfoLayout,
                         testing::Values(engine::PlatformType::PC, engine::PlatformType::Mobile,
                                         engine::PlatformType::Watch));

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedTextMeasurer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/ObjectTypeStandIns.h"
#include "game/core/DayCycle.h"
#include "game/core/Fader.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/PassOut.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/SleepMenu.h"
#include "game/ui/SleepUi.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"
#include "game/world/Sleep.h"
#include "game/world/WorldSetup.h"
#include "testkit/Harness.h"

namespace {

using game::GameState;

// The player's house with the player beside the bed, facing it, at a time of day.
struct SleepWorld {
  void Start(game::GameTime time, float energy = 40) {
    gc = &game::CreateGameCore(h.engine());
    game::WorldOptions o;
    o.contentDir = ZEPH_CONTENT_DIR;
    o.mapId = 5;
    o.position = engine::Vec2{202.5f, 4.5f};
    gametest::DeclareObjectTypesOfEveryPart(h.engine());
    ASSERT_TRUE(game::CreateWorld(h.engine(), *gc, o, world, error)) << error;
    game::SleepUi ui = game::CreateSleepUi(h.engine(), *gc, *world.player);
    menu = &ui.menu;
    bar = &ui.energyBar;
    game::SetUpNewGameCore(*gc, time);
    player().energy = energy;
    h.Step();
  }
  game::PlayerController& player() { return *world.player; }
  game::Sleep* Bed() {
    std::vector<game::Sleep*> beds;
    world.root->GetComponentsInChildren(beds);
    return beds.empty() ? nullptr : beds.front();
  }
  void GetInBed() {
    player().animator()->SetFacingDirection(game::FacingDirection::Left);
    player().InteractButton();
    ASSERT_TRUE(h.RunUntil([this] { return menu->IsOpen(); }, 600));
  }
  void SleepHours(int hours) {
    menu->alarmSlider->SetValue(static_cast<float>(hours));
    menu->SleepButton();
    ASSERT_TRUE(h.RunUntil([this] { return !menu->IsSleeping(); }, 60 * 20));
  }

  testkit::Harness h;
  game::GameController* gc = nullptr;
  game::World world;
  game::SleepMenu* menu = nullptr;
  game::EnergyBar* bar = nullptr;
  std::string error;
};

class SleepFixture : public ::testing::Test, public SleepWorld {};

// The fighters' panels take the screen's corners in a battle: the bar's icon and fill step
// aside for it and come back after.
TEST_F(SleepFixture, TheEnergyBarHidesDuringBattles) {
  Start({12, 0});
  auto shown = [this] {
    int n = 0;
    for (auto& part : bar->gameObject().children()) n += part->ActiveInHierarchy() ? 1 : 0;
    return n;
  };
  const int parts = shown();
  ASSERT_GT(parts, 0);
  gc->EnterState(GameState::Battle);
  h.Step();
  EXPECT_EQ(shown(), 0);
  gc->StartFreeRoamState();
  h.Step();
  EXPECT_EQ(shown(), parts);
}

TEST_F(SleepFixture, GettingInSetsTheSpawnPointAndHoldsTheClock) {
  Start({21, 0});
  GetInBed();
  EXPECT_EQ(gc->state(), GameState::Dialog);
  EXPECT_TRUE(player().isLayingDown);
  EXPECT_EQ(player().spawnMap, 5);
  EXPECT_EQ(player().spawnPos, "201.5,4.5");
  h.StepSeconds(30);  // three ticks' worth with the menu open
  EXPECT_EQ(gc->clock.gameTime, (game::GameTime{21, 0}));
  EXPECT_EQ(menu->EnergyText(), "+12 energy");
}

TEST(SleepInPlay, ArithmeticAndTheNewDayOnce) {
  struct Case {
    game::GameTime from;
    int hours;
    int wakeMinute;  // of the day
    int days;
    float energy;
  };
  const Case cases[] = {
      {{22, 0}, 9, 7 * 60, 1, 100},  // 112 restored, clamped
      {{14, 0}, 2, 16 * 60, 0, 65},  // a nap: 25, the same day
      {{23, 55}, 1, 55, 1, 52},      // across the midnight tick: the day advances once
      {{23, 0}, 1, 0, 1, 52},        // an alarm at exactly 1440
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from.x) + ":" + std::to_string(c.from.y) + " +" +
                 std::to_string(c.hours));
    SleepWorld w;
    w.Start(c.from);
    w.GetInBed();
    w.SleepHours(c.hours);
    EXPECT_EQ(w.gc->clock.MinuteOfDay(), c.wakeMinute);
    EXPECT_FLOAT_EQ(w.player().energy, c.energy);
    EXPECT_FALSE(w.menu->IsOpen());
    w.h.StepSeconds(12);  // one tick later: nothing runs the new day again
    EXPECT_EQ(w.gc->clock.currGameDay, 1 + c.days);
    EXPECT_EQ(w.gc->clock.MinuteOfDay(), c.wakeMinute + 5);
  }
}

// What a person reads must not run into anything: every label and button of the open panel
// lies inside the panel, apart from the others, wide enough for its text in a font a little
// wider than the headless one; on a watch the panel fits the round face.
TEST(SleepMenuLayout, BoxesApartInsideThePanelOnEveryPlatform) {
  struct Case {
    engine::PlatformType type;
    int width, height;
  };
  for (const Case& c :
       {Case{engine::PlatformType::PC, 1280, 720}, Case{engine::PlatformType::Mobile, 1152, 648},
        Case{engine::PlatformType::Watch, 512, 512}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    SleepWorld w;
    w.h.engine().app().SetPlatformType(c.type);
    w.h.engine().ui().SetScreenSize(c.width, c.height);
    w.Start({21, 55});
    w.GetInBed();
    w.menu->alarmSlider->SetValue(24);  // the widest texts: "21:55", "Tue, 2", "24 h"
    w.h.StepSeconds(1);
    w.h.engine().ui().Prepare();

    engine::GameObject& panel = *w.menu->topMenu;
    const engine::UiRectF outer = panel.GetComponent<engine::UiRect>()->worldRect();
    std::vector<std::pair<engine::GameObject*, engine::UiRectF>> boxes;
    std::vector<engine::GameObject*> todo{&panel};
    while (!todo.empty()) {
      engine::GameObject* o = todo.back();
      todo.pop_back();
      const bool button = o->GetComponent<engine::UiButton>() != nullptr;
      if (o != &panel && (button || o->GetComponent<engine::UiText>()))
        boxes.emplace_back(o, o->GetComponent<engine::UiRect>()->worldRect());
      if (!button)
        for (auto& child : o->children()) todo.push_back(child.get());
    }
    ASSERT_GE(boxes.size(), 9u);
    const engine::FixedTextMeasurer wide(0.6f);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const auto& [o, r] = boxes[i];
      SCOPED_TRACE(o->name);
      EXPECT_TRUE(r.x >= outer.x && r.y >= outer.y && r.Right() <= outer.Right() &&
                  r.Bottom() <= outer.Bottom());
      if (const engine::UiText* t = o->GetComponent<engine::UiText>()) {
        const float scale = r.width / o->GetComponent<engine::UiRect>()->size().x;
        EXPECT_LE(wide.Width(t->text, t->fontSize) * scale, r.width) << t->text;
      }
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const engine::UiRectF& q = boxes[j].second;
        const bool apart =
            r.Right() <= q.x || q.Right() <= r.x || r.Bottom() <= q.y || q.Bottom() <= r.y;
        EXPECT_TRUE(apart) << "overlaps " << boxes[j].first->name;
      }
    }
    if (c.type == engine::PlatformType::Watch) {
      const engine::Vec2 size = panel.GetComponent<engine::UiRect>()->canvas()->size();
      const engine::Vec2 centre = size * 0.5f;
      const float radius = std::min(size.x, size.y) * 0.5f;
      for (engine::Vec2 corner :
           {engine::Vec2{outer.x, outer.y}, engine::Vec2{outer.Right(), outer.y},
            engine::Vec2{outer.x, outer.Bottom()}, engine::Vec2{outer.Right(), outer.Bottom()}})
        EXPECT_LE((corner - centre).Length(), radius);
    }
  }
}

TEST_F(SleepFixture, FullDayButtonSleepsTwentyFourHours) {
  Start({22, 0});
  GetInBed();
  menu->HalfDayButton(false);
  EXPECT_EQ(menu->Hours(), 24);
  EXPECT_EQ(menu->AlarmText(), "22:00");
  menu->SleepButton();
  ASSERT_TRUE(h.RunUntil([this] { return !menu->IsSleeping(); }, 60 * 20));
  EXPECT_EQ(gc->clock.currGameDay, 2);
  EXPECT_EQ(gc->clock.gameTime, (game::GameTime{22, 0}));
  EXPECT_FLOAT_EQ(player().energy, 100);
}

// The menu's Back button and the Back key (Escape) close the menu and get the player up.
TEST_F(SleepFixture, BackGetsOutAndFreesTheClock) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "the Back button");
    h.Restart();
    Start({10, 0});
    GetInBed();
    h.Step(30);  // the panel has opened
    if (byKey) {
      h.Tap(engine::Key::Escape);
    } else {
      menu->CloseSleepMenu();
    }
    ASSERT_TRUE(h.RunUntil([this] { return gc->state() == GameState::FreeRoam; }, 120));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(player().isLayingDown);
    EXPECT_FLOAT_EQ(player().gameObject().Position().x, 202.5f);
    h.StepSeconds(10);
    EXPECT_EQ(gc->clock.gameTime, (game::GameTime{10, 5}));
  }
}

// A sleep over midnight wakes on the new date: the clock, the dump and the labels show it on
// the first frame the screen is clear again.
TEST_F(SleepFixture, WakingAfterMidnightShowsTheNewDayAtOnce) {
  Start({23, 0});
  GetInBed();
  SleepHours(8);
  ASSERT_TRUE(h.RunUntil([this] { return gc->fader->alpha() == 0; }, 60 * 20));
  EXPECT_EQ(gc->clock.currGameDay, 2);
  EXPECT_EQ(gc->days().dateLabel->text, gc->clock.DateString());
  EXPECT_EQ(gc->days().timeLabel->text, "7:00");
  engine::JsonWriter out;
  out.BeginObject();
  game::WriteCoreDump(*gc, out);
  out.EndObject();
  EXPECT_NE(out.str().find("\"dateLabel\": \"" + gc->clock.DateString() + "\""), std::string::npos)
      << out.str();
}

TEST_F(SleepFixture, TheBedWaitsForItsOpenMenu) {
  Start({10, 0});
  GetInBed();
  h.Step(30);
  player().InteractButton();  // the menu answers while it is open: the bed waits
  h.Step(30);
  EXPECT_TRUE(player().isLayingDown);
  menu->CloseSleepMenu();
  ASSERT_TRUE(h.RunUntil([this] { return gc->state() == GameState::FreeRoam; }, 120));
  EXPECT_FALSE(player().isLayingDown);
  EXPECT_FLOAT_EQ(player().gameObject().Position().x, 202.5f);
  h.StepSeconds(10);
  EXPECT_EQ(gc->clock.gameTime, (game::GameTime{10, 5}));
}

// One spend from 31 to 0: the tired emoji, the yawn and a single pass-out, which the yawn's
// end does not cut short.
TEST_F(SleepFixture, OneSpendThroughEveryMarkPassesOutOnce) {
  Start({10, 0}, 31);
  int tired = 0, yawns = 0;
  game::PlayerVitals& v = *player().vitals();
  v.OnTired.Subscribe([&] { ++tired; });
  v.OnYawn.Subscribe([&] { ++yawns; });
  int passOuts = 0;
  auto faint = gc->hooks.sleep.deathCo;
  gc->hooks.sleep.deathCo = [faint, &passOuts] {
    ++passOuts;
    return faint();
  };
  player().UseEnergy(31);
  EXPECT_TRUE(gc->passOut().IsPassingOut());
  player().UseEnergy(1);  // still at 0 or below: the running pass-out is not started again
  EXPECT_EQ(tired, 1);
  EXPECT_EQ(yawns, 1);
  EXPECT_FALSE(v.IsYawning());  // it gave way to the faint
  ASSERT_TRUE(h.RunUntil([this] { return !gc->passOut().IsPassingOut(); }, 60 * 10));
  EXPECT_EQ(passOuts, 1);
  EXPECT_FLOAT_EQ(player().energy, 99);  // -1 + 100
  EXPECT_EQ(gc->state(), GameState::FreeRoam);
}

TEST_F(SleepFixture, YawnLeavesAStateItDidNotSet) {
  Start({10, 0}, 11);
  player().UseEnergy(1);
  EXPECT_EQ(gc->state(), GameState::Dialog);
  gc->EnterState(GameState::Battle);  // a step that also started a battle
  h.StepSeconds(5);
  EXPECT_FALSE(player().vitals()->IsYawning());
  EXPECT_EQ(gc->state(), GameState::Battle);
}

TEST_F(SleepFixture, YawnReturnsToFreeRoam) {
  Start({10, 0}, 11);
  player().UseEnergy(1);
  EXPECT_EQ(gc->state(), GameState::Dialog);
  h.StepSeconds(5);
  EXPECT_EQ(gc->state(), GameState::FreeRoam);
  EXPECT_FLOAT_EQ(player().energy, 10);
}

}  // namespace

// What a new player meets in the first hour, with the game as the executable sets it up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameController.h"
#include "game/core/PassOut.h"
#include "game/core/StoreKeys.h"
#include "game/ui/SettingsMenu.h"
#include "game/world/PlayerController.h"
#include "game/world/Sleep.h"
#include "testkit/Harness.h"

namespace {

constexpr int kPassOutFrames = 3000;

struct WakeRun {
  explicit WakeRun(int map, std::optional<int> money = {}) {
    options.headless = true;
    options.newGame = true;
    options.map = map;
    options.money = money;
    options.contentDir = ZEPH_CONTENT_DIR;
    dump = std::make_unique<app::StateDump>(h.engine());
    setup = std::make_unique<app::GameSetup>(h.engine(), options);
    std::string error;
    started = setup->Start(*dump, error);
    EXPECT_TRUE(started) << error;
    if (started) h.Step(2);
  }
  game::GameController& gc() { return *setup->controller(); }
  game::PlayerController& player() { return *game::PlayerController::Instance; }

  // Passes out and waits until the player is awake again.
  bool PassOutAndWake() {
    gc().StartDeathCo();
    for (int i = 0; i < kPassOutFrames && gc().passOut().IsPassingOut(); ++i) h.Step();
    return !gc().passOut().IsPassingOut();
  }

  game::Sleep* FirstBed() {
    std::vector<game::Sleep*> beds;
    for (const auto& scene : h.engine().scenes())
      for (const auto& root : scene->roots()) root->GetComponentsInChildren(beds);
    return beds.empty() ? nullptr : beds.front();
  }

  testkit::Harness h;
  app::Options options;
  std::unique_ptr<app::StateDump> dump;
  std::unique_ptr<app::GameSetup> setup;
  bool started = false;
};

// A tester's start on the route still has the new game's spawn point: outside the house.
TEST(PassOutWake, ANewGameWakesAtHomeWhereverItStarted) {
  WakeRun run(1);
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.player().currMapID, 1);
  ASSERT_TRUE(run.PassOutAndWake());
  EXPECT_EQ(run.player().currMapID, 0);
  EXPECT_EQ(run.player().gameObject().Position(), (engine::Vec2{44.5f, 14.5f}));
}

// The bed's map is stored as the number the pass-out reads, so waking is on the bed's map.
TEST(PassOutWake, AfterABedTheGameWakesOnTheBedsMap) {
  WakeRun run(5);
  ASSERT_TRUE(run.started);
  game::Sleep* bed = run.FirstBed();
  ASSERT_NE(bed, nullptr);
  const engine::Vec2 at = bed->gameObject().Position();
  run.gc().hooks.world.setPlayerPos(engine::FormatFloat(at.x) + "," + engine::FormatFloat(at.y));
  const engine::Vec2 spot = run.player().gameObject().Position();
  bed->SetSpawnPoint(run.player());
  EXPECT_EQ(run.gc().hooks.saveLoad.getInt(game::StoreKeys::kSpawnMap), 5);

  engine::Co away = run.gc().hooks.world.setMap(1);
  run.h.Step(10);
  ASSERT_TRUE(run.PassOutAndWake());
  EXPECT_EQ(run.player().currMapID, 5);
  EXPECT_EQ(run.player().gameObject().Position(), spot);
}

// The settings' Sound switch goes through the audio manager: it is off at once, and on again.
TEST(FirstHourSettings, TheSoundSwitchMutesAtOnce) {
  WakeRun run(0);
  ASSERT_TRUE(run.started);
  ASSERT_NE(game::AudioManager::am, nullptr);
  ASSERT_TRUE(game::AudioManager::am->soundOn());
  run.setup->settingsMenu()->SetSoundButton();
  EXPECT_FALSE(game::AudioManager::am->soundOn());
  run.setup->settingsMenu()->SetSoundButton();
  EXPECT_TRUE(game::AudioManager::am->soundOn());
}

}  // namespace

namespace {

// Every UiText shown under the canvases, by its object's name.
std::vector<std::string> ShownTexts(engine::Engine& engine, const std::string& name) {
  std::vector<std::string> out;
  std::vector<const engine::GameObject*> todo;
  for (const auto& scene : engine.scenes())
    for (const auto& root : scene->roots()) todo.push_back(root.get());
  while (!todo.empty()) {
    const engine::GameObject* o = todo.back();
    todo.pop_back();
    if (!o->activeSelf()) continue;
    for (const auto& c : o->children()) todo.push_back(c.get());
    const auto* text = o->GetComponent<engine::UiText>();
    if (text && o->name == name) out.push_back(text->text);
  }
  return out;
}

}  // namespace

// The player page names the money as the wallet, the shop and the watch do.
TEST(FirstHourWords, ThePlayerPageCountsZephins) {
  WakeRun run(0, 120);
  ASSERT_TRUE(run.started);
  run.gc().hooks.fishing.openPlayerInfo([] {});
  run.h.Step(5);
  const std::vector<std::string> gold = ShownTexts(run.h.engine(), "Gold");
  ASSERT_EQ(gold.size(), 1u);
  EXPECT_EQ(gold[0], "120 Zephins");
}

// The cooking menu's notes keep inside their box: wrapped lines no wider than it, and no more
// of them than it holds ("Missing ingredients." once ran past the panel's edge).
TEST(FirstHourWords, TheCookingNoteKeepsInsideItsBox) {
  testkit::Harness h;
  app::Options options;
  options.headless = true;
  options.newGame = true;
  options.map = 5;
  options.pos = engine::Vec2{206.5f, 5.5f};
  options.recipes = "all";
  options.contentDir = ZEPH_CONTENT_DIR;
  app::StateDump dump(h.engine());
  app::GameSetup setup(h.engine(), options);
  std::string error;
  ASSERT_TRUE(setup.Start(dump, error)) << error;
  h.Step(30);
  h.Tap(engine::Key::W);
  h.Step(10);
  h.Tap(engine::Key::Space);
  h.Step(60);
  h.engine().ui().Prepare();
  std::vector<const engine::GameObject*> todo;
  for (const auto& scene : h.engine().scenes())
    for (const auto& root : scene->roots()) todo.push_back(root.get());
  engine::UiText* info = nullptr;
  const engine::UiRect* box = nullptr;
  while (!todo.empty() && !info) {
    const engine::GameObject* o = todo.back();
    todo.pop_back();
    for (const auto& c : o->children()) todo.push_back(c.get());
    if (o->name == "Info" && o->ActiveInHierarchy() && o->parent() &&
        o->parent()->name == "CookingPanel") {
      info = const_cast<engine::UiText*>(o->GetComponent<engine::UiText>());
      box = o->GetComponent<engine::UiRect>();
    }
  }
  ASSERT_NE(info, nullptr) << "the cooking menu is not open";
  ASSERT_EQ(info->text, "Missing ingredients.");
  const float width = box->sizeDelta.x;  // unscaled, as the text lays out
  const engine::TextLayout& laid = info->Layout(h.engine().ui().measurer(), width);
  for (const engine::TextLine& line : laid.lines()) EXPECT_LE(line.width, width);
  EXPECT_EQ(info->DrawnLineCount(laid, box->sizeDelta.y), static_cast<int>(laid.lines().size()));
}

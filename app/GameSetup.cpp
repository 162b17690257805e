#include "app/GameSetup.h"

#include <cstdlib>

#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/ui/DialogueUi.h"
#include "game/ui/OnScreenControls.h"
#include "game/ui/StartUpUi.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/PartyText.h"
#include "game/zephlets/ZephletDump.h"
#include "game/zephlets/ZephletSaves.h"

namespace app {

GameSetup::GameSetup(engine::Engine& engine, const Options& options)
    : engine_(engine), options_(options) {}

GameSetup::~GameSetup() = default;

bool GameSetup::Start(StateDump& dump, std::string& error) {
  engine_.app().SetPlatformType(options_.platform);
  // The tester's party replaces the one a new game empties or a save brings.
  if (!OpenStores(error) || !LoadContent(error)) return false;
  settings_ = game::PlayerSettings::Load(*stores_.plain);
  settings_.ApplyToMixer(engine_.audio());
  dump.AddSection([this](engine::JsonWriter& w) { settings_.WriteDump(w); });
  if (!StartCore(dump, error) || !MakeParty(error)) return false;
  dump.AddSection([this](engine::JsonWriter& w) {
    w.Key("party");
    game::WriteZephletListDump(party_, w);
  });
  return true;
}

// The save key comes from the environment when set (ZEPHLETS_SAVE_KEY, 64 hex digits),
// otherwise from the key file beside the database.
bool GameSetup::OpenStores(std::string& error) {
  if (options_.storeFile.empty()) {
    stores_ = engine::Stores::InMemory(&engine_.log());
    return true;
  }
  const char* key = std::getenv("ZEPHLETS_SAVE_KEY");
  stores_ = engine::Stores::Open(options_.storeFile, key ? key : "", &engine_.log());
  if (!stores_.secure) {
    error = "cannot open the save store \"" + options_.storeFile + "\" (see the log)";
    return false;
  }
  return true;
}

bool GameSetup::LoadContent(std::string& error) {
  try {
    const std::string& content = options_.contentDir;
    engine_.input().LoadBindingsFile(content + "/input/bindings.json");
    engine_.render().LoadSprites(content + "/art");
    zephlets_ = std::make_unique<game::ZephletDatabase>(game::ZephletDatabase::Load(content));
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  return true;
}

// Without a tester's option the game opens on the splash screen and the title; with one it
// goes straight into a new game (a window always, a headless run with --new-game or a clock
// option), or into the saved game with --continue.
bool GameSetup::StartCore(StateDump& dump, std::string& error) {
  std::optional<game::GameTime> time;
  std::optional<int> day;
  if (!options_.time.empty()) {
    time = game::GameClock::ParseClockText(options_.time, error);
    if (!time) return false;
  }
  if (!options_.day.empty()) {
    day = game::ParseDayText(options_.day, error);
    if (!day) return false;
  }
  controller_ = &game::CreateGameCore(engine_);
  saves_ = &game::CreateSaveLoad(*controller_, *stores_.secure, *stores_.plain);
  game::InstallZephletSaves(*saves_, party_, storage_, *zephlets_, engine_.log());
  StartDialogue(dump);
  if (!StartWorld(dump, error)) return false;
  saves_->SetAllStarterData();
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteCoreDump(*controller_, w); });
  StartTitle(dump);
  if (options_.continueGame) return ContinueGame(error);
  return StartGame(time, day, error);
}

bool GameSetup::ShowsTitle() const {
  const Options& o = options_;
  return !o.newGame && !o.continueGame && !o.map && !o.pos && o.time.empty() && o.day.empty() &&
         o.party.empty() && o.movement.empty();
}

void GameSetup::StartTitle(StateDump& dump) {
  game::StartUpOptions o;
  o.showTitle = ShowsTitle();
  o.openGame = [this] {
    if (world_.maps) world_.maps->Open(controller_->GetCurrSeason());
  };
  startUp_ =
      std::make_unique<game::StartUp>(game::CreateStartUp(engine_, *controller_, *saves_, o));
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteTitleDump(*startUp_, *saves_, w); });
}

// A tester's start is where the world placed the player (the map and --pos, or the way in).
bool GameSetup::StartGame(std::optional<game::GameTime> time, std::optional<int> day,
                          std::string&) {
  if (ShowsTitle() || (!options_.newGame && options_.headless && !time && !day)) return true;
  game::NewGameStart start;
  start.mapId = options_.map.value_or(start.mapId);
  if (world_.player) start.position = world_.player->gameObject().Position();
  start.movePlayer = false;
  start.time = time.value_or(start.time);
  start.day = day.value_or(start.day);
  saves_->SetNewGame(start);
  return true;
}

// The saved game, then the game window on its map and position, as after Continue.
bool GameSetup::ContinueGame(std::string& error) {
  if (!saves_->HasSavedGame()) {
    error = "--continue: there is no saved game in \"" + options_.storeFile + "\"";
    return false;
  }
  if (!saves_->LoadAll()) {
    error = "--continue: the saved game cannot be read (see the log)";
    return false;
  }
  if (world_.maps) world_.maps->Open(controller_->GetCurrSeason());
  return true;
}

void GameSetup::StartDialogue(StateDump& dump) {
  game::DialogueUiOptions o;
  o.settings = stores_.plain.get();
  o.secure = stores_.secure.get();
  auto ui = game::CreateDialogueUi(engine_, *controller_, o);
  dialogue_ = &ui.dialogue;
  output_ = &ui.output;
  dump.AddSection(
      [this](engine::JsonWriter& w) { game::WriteDialogDump(*dialogue_, *output_, w); });
}

// The player and the map come after the controller and before the new game's clock, so the
// first tick already sees the player's light and the map's lighting.
bool GameSetup::StartWorld(StateDump& dump, std::string& error) {
  game::WorldOptions o;
  o.contentDir = options_.contentDir;
  o.mapId = options_.map.value_or(0);
  o.position = options_.pos;
  // The tester's option wins over the player's setting (0 = grid, 1 = free).
  o.gridMovement = options_.movement.empty()
                       ? stores_.plain->GetInt(game::StoreKeys::kMoveState, 0) == 0
                       : options_.movement == "grid";
  o.platform = options_.platform;
  if (!game::CreateWorld(engine_, *controller_, o, world_, error)) return false;
  if (world_.player) game::CreateOnScreenControls(engine_, *controller_, *world_.player);
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteWorldDump(world_, w); });
  return true;
}

bool GameSetup::MakeParty(std::string& error) {
  if (options_.party.empty()) return true;
  auto party = game::PartyText::Parse(options_.party, *zephlets_);
  if (!party.Ok()) {
    error = "--party: " + party.error;
    return false;
  }
  auto now = engine_.app().Now();
  party_ =
      party.CreateMonsters(engine_.random(), game::FormatCatchDate(now.month, now.day, now.year));
  return true;
}

}  // namespace app

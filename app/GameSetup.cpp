#include "app/GameSetup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteCatalog.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioSetup.h"
#include "game/battle/BattleAgent.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BattleTemplates.h"
#include "game/core/EnergyRules.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/items/BattleBag.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSaves.h"
#include "game/items/ItemSetup.h"
#include "game/party/CloudMenu.h"
#include "game/party/EvolutionManager.h"
#include "game/party/EvolutionSetup.h"
#include "game/party/MonInfoMenu.h"
#include "game/party/MonInfoMenuBuilder.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/presentation/ItemPopUp.h"
#include "game/story/DialogueDatabase.h"
#include "game/story/DialogueManager.h"
#include "game/ui/DialogueUi.h"
#include "game/ui/GameWindow.h"
#include "game/ui/GameWindowHooks.h"
#include "game/ui/OnScreenControls.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SleepMenu.h"
#include "game/ui/SleepUi.h"
#include "game/ui/StartUpUi.h"
#include "game/ui/StartWindow.h"
#include "game/world/EnergySave.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/PartyText.h"
#include "game/zephlets/ZephletDump.h"
#include "game/zephlets/ZephletSaves.h"

namespace app {

namespace {

// The settings menu's web pages, settings of the build (app/CMakeLists.txt).
#ifndef ZEPH_COMMUNITY_URL
#define ZEPH_COMMUNITY_URL ""
#endif
#ifndef ZEPH_SUPPORT_URL
#define ZEPH_SUPPORT_URL ""
#endif

// What --cards puts into the bag.
constexpr const char* kBasicCard = "Catch Card";
// A tester's new game has no intro: the name it would have asked for, so the title's
// Continue loads the game instead of opening the intro.
constexpr const char* kTesterName = "Player";

// The tester's --bag and --cards, after the new game's starting tools.
bool FillTesterBag(game::ItemSystem& items, const Options& o, std::string& error) {
  if (!o.bag.empty() && !game::FillBag(items, o.bag, error)) return false;
  return o.cards <= 0 ||
         game::FillBag(items, std::string(kBasicCard) + ":" + std::to_string(o.cards), error);
}

}  // namespace

GameSetup::GameSetup(engine::Engine& engine, const Options& options)
    : engine_(engine), options_(options) {}

// The party dies with this object: the battle's HUDs stop following its members first.
GameSetup::~GameSetup() {
  if (battle_) battle_->ClearUnits();
}

bool GameSetup::Start(StateDump& dump, std::string& error) {
  engine_.app().SetPlatformType(options_.platform);
  // The tester's party replaces the one a new game empties or a save brings.
  if (!OpenStores(error) || !LoadContent(error)) return false;
  settings_ = game::PlayerSettings::Load(*stores_.plain);
  settings_.ApplyToMixer(engine_.audio());
  if (options_.platform == engine::PlatformType::Watch)
    engine_.app().screenOrientation = settings_.orientation;
  // As the settings menu leaves them.
  dump.AddSection(
      [this](engine::JsonWriter& w) { game::PlayerSettings::Load(*stores_.plain).WriteDump(w); });
  if (!StartCore(dump, error) || !MakeParty(error)) return false;
  SaveTesterStart();
  dump.AddSection([this](engine::JsonWriter& w) {
    game::WritePartyDump(*party_, w);
    game::WritePartyMenusDump(*partyParts_, w);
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
  stores_ =
      engine::Stores::Open(options_.storeFile, key ? key : "", &engine_.log(), "ZEPHLETS_SAVE_KEY");
  if (!stores_.refusal.empty()) {
    error = stores_.refusal;
    return false;
  }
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
    if (!engine_.render().LoadSprites(content + "/art"))
      throw engine::ContentError(content + "/art: an atlas cannot be used (see the log)");
    zephlets_ = std::make_unique<game::ZephletDatabase>(game::ZephletDatabase::Load(content));
    // Read at start like every other data file, so a fault in it is refused before play.
    (void)game::DialogueDatabase::Load(content);
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  return true;
}

// Without a tester's option the game opens on the splash screen and the title; with any one
// it goes straight into a new game, or into the saved game with --continue.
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
  if (!StartAudio(error)) return false;
  dump.AddSection([](engine::JsonWriter& w) { game::WriteAudioDump(game::AudioManager::am, w); });
  saves_ = &game::CreateSaveLoad(*controller_, *stores_.secure, *stores_.plain);
  StartDialogue(dump);
  if (!StartWorld(dump, error)) return false;
  saves_->SetAllStarterData();
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteCoreDump(*controller_, w); });
  StartTitle(dump);
  const bool started = options_.continueGame ? ContinueGame(error) : StartGame(time, day, error);
  if (!started) return false;
  StartEnergy();
  // After the new game, which gives the bag its starting tools.
  return !items_ || FillTesterBag(*items_, options_, error);
}

bool GameSetup::ShowsTitle() const {
  const Options& o = options_;
  return !o.newGame && !o.continueGame && !o.map && !o.pos && o.time.empty() && o.day.empty() &&
         o.party.empty() && o.movement.empty() && o.bag.empty() && o.cards <= 0 && !o.energy;
}

// The party, the bag and the energy are set after the new game's first save (or the load):
// saved once more, so the save holds the game the tester asked for.
void GameSetup::SaveTesterStart() {
  const Options& o = options_;
  const bool changed = !o.party.empty() || !o.bag.empty() || o.cards > 0 || o.energy;
  if (changed && saves_ && saves_->gameStarted) saves_->SaveAll();
}

void GameSetup::StartTitle(StateDump& dump) {
  game::StartUpOptions o;
  o.showTitle = ShowsTitle();
  o.openGame = [this] {
    if (world_.maps) world_.maps->Open(controller_->GetCurrSeason());
  };
  o.gameWindow = gameWindow_;
  if (settingsMenu_) o.openSettings = [this] { OpenSettingsFromTitle(); };
  startUp_ =
      std::make_unique<game::StartUp>(game::CreateStartUp(engine_, *controller_, *saves_, o));
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteTitleDump(*startUp_, *saves_, w); });
  // A tester's start has no window manager to open the game window.
  if (!o.showTitle && gameWindow_) gameWindow_->Open();
}

// Over the title, whose buttons step aside until Back or Escape.
void GameSetup::OpenSettingsFromTitle() {
  game::SettingsMenu* menu = settingsMenu_;
  game::StartWindow* title = startUp_ ? startUp_->title : nullptr;
  if (!menu || !title) return;
  if (engine::GameObject* buttons = title->menu.Get()) buttons->SetActive(false);
  menu->backOnEscape = true;
  menu->onBack = [menu, title] {
    menu->Close();
    title->ShowTitleMenu();
  };
  menu->OpenSettingsMenu();
}

// After the items (the watch wraps their bag menu) and the battle (the settings set its
// speed and text speed).
void GameSetup::StartGameWindow(StateDump& dump) {
  game::GameWindowOptions o;
  o.plain = stores_.plain.get();
  o.saves = saves_;
  o.controls = controls_;
  o.player = world_.player.Get();
  o.maps = world_.maps.Get();
  o.communityUrl = ZEPH_COMMUNITY_URL;
  o.supportUrl = ZEPH_SUPPORT_URL;
  game::GameWindowUi ui = game::InstallGameWindowHooks(engine_, *controller_, o);
  gameWindow_ = &ui.window;
  settingsMenu_ = &ui.settings;
  settingsMenu_->applyMoveStateOnStart = options_.movement.empty();
  settingsMenu_->setSpeedMultiplier = [this](float multiplier) {
    if (battle_) battle_->speedMultiplier = multiplier;
  };
  settingsMenu_->setLettersPerSecond = [this](int letters) {
    if (dialogue_) dialogue_->lettersPerSecond = letters;
    if (battle_ && battle_->dialogBox) battle_->dialogBox->lettersPerSecond = letters;
  };
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteGameWindowDump(*gameWindow_, w); });
}

// A tester's start is where the world placed the player (the map and --pos, or the way in).
bool GameSetup::StartGame(std::optional<game::GameTime> time, std::optional<int> day,
                          std::string&) {
  if (ShowsTitle()) return true;
  game::NewGameStart start;
  start.mapId = options_.map.value_or(start.mapId);
  if (world_.player) start.position = world_.player->gameObject().Position();
  start.movePlayer = false;
  start.time = time.value_or(start.time);
  start.day = day.value_or(start.day);
  if (!stores_.secure->Has(game::StoreKeys::kPlayerName)) start.playerName = kTesterName;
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

// The tester's energy is reached by spending from full, so the tired emoji and the yawn show
// as they would in play.
void GameSetup::StartEnergy() {
  game::PlayerController* player = world_.player.Get();
  game::PlayerVitals* vitals = player ? player->vitals() : nullptr;
  if (!options_.energy || !vitals) return;
  vitals->ResetVitals();
  const float target = game::EnergyRules::Clamp(*options_.energy);
  const int spend = static_cast<int>(game::EnergyRules::kMax - target);
  if (spend > 0) vitals->UseEnergy(spend);
  vitals->ModifyEnergy(target - player->energy, false);
}

// Before the world, whose first map starts its music.
bool GameSetup::StartAudio(std::string& error) {
  try {
    game::CreateAudioManager(engine_, *controller_, options_.contentDir, stores_.plain.get());
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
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
  try {
    partyLinks_ = game::RegisterPartyTemplates(engine_);
    game::BattleTemplates::Register(engine_, *zephlets_, o.contentDir);
    itemDb_ =
        &game::CreateItemDatabase(engine_, o.contentDir + "/data/items.json", zephlets_->Moves());
    CheckSprites(o.contentDir);
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  if (!game::CreateWorld(engine_, *controller_, o, world_, error)) return false;
  StartParty();
  if (world_.player) {
    controls_ = &game::CreateOnScreenControls(engine_, *controller_, *world_.player);
    game::SleepMenu& menu = game::CreateSleepUi(engine_, *controller_, *world_.player).menu;
    dump.AddSection([&menu](engine::JsonWriter& w) { game::WriteSleepMenuDump(menu, w); });
    if (saves_) game::InstallEnergySave(*saves_, *world_.player);
  }
  if (!StartItems(dump)) return false;
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteWorldDump(world_, w, controller_); });
  if (!StartBattles(dump, error)) return false;
  StartGameWindow(dump);
  return true;
}

// The party on the player, its menus and hooks, and its share of the save (the follower is
// made again from "FavMon" once the lists are read).
void GameSetup::StartParty() {
  partyParts_ = std::make_unique<game::PartyParts>(game::InstallPartyHooks(
      engine_, *controller_, world_.player.Get(), stores_.plain.get(), partyLinks_));
  party_ = &partyParts_->party;
  game::ZephletParty* party = party_;
  game::InstallZephletSaves(*saves_, party->Zephlets, party->StorageZephlets, *zephlets_,
                            engine_.log(), [party] { party->SetFollowMonOnLoad(); });
}

bool GameSetup::StartBattles(StateDump& dump, std::string& error) {
  game::BattleSetupOptions o;
  o.party = &party_->Zephlets;
  o.zephlets = zephlets_.get();
  o.contentDir = options_.contentDir;
  o.player = world_.player;
  o.maps = world_.maps;
  o.camera = FindCamera();
  o.battleSpeed = settings_.battleSpeed;  // held in range: a tiny one would stall every wait
  if (!options_.battleAgent.empty())
    o.agent = game::BattleAgent::Make(options_.battleAgent, options_.seed);
  try {
    battle_ = game::InstallBattleHooks(engine_, *controller_, std::move(o)).battle;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (items_ && battle_) game::BattleBag::Connect(*items_, *battle_);
  if (battle_) game::ConnectPartyToBattle(*partyParts_, *battle_);
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteBattleDump(battle_.Get(), w); });
  StartEvolution(dump);
  return true;
}

void GameSetup::StartEvolution(StateDump& dump) {
  game::EvolutionOptions o;
  o.party = [this] { return &party_->Zephlets; };
  if (world_.player) o.player = engine::Ref<engine::GameObject>(world_.player->gameObject());
  o.camera = FindCamera();
  engine::Ref<game::EvolutionManager> manager(
      game::InstallEvolution(engine_, *controller_, std::move(o)));
  dump.AddSection([manager](engine::JsonWriter& w) { game::WriteEvolutionDump(manager.Get(), w); });
  infoMenu_ = &game::MonInfoMenuBuilder::Create(engine_);
  game::MonInfoMenu* info = infoMenu_;
  if (game::PartyScreen* screen = partyParts_->screen) {
    screen->openInfoMenu = game::MonInfoMenuBuilder::Opener(*info);
    screen->isInfoMenuOpen = [info] { return info->IsOpen(); };
    screen->closeInfoMenu = [info] { info->Close(); };
  }
  if (game::CloudMenu* cloud = partyParts_->cloud)
    cloud->openInfoMenu = game::MonInfoMenuBuilder::Opener(*info);
}

// Only a content folder with art: tests and tools may run a game on data alone.
void GameSetup::CheckSprites(const std::string& contentDir) {
  const engine::SpriteCatalog& sprites = engine_.render().sprites();
  if (!sprites.HasContent()) return;
  // Each atlas's PNG lies beside its index; without it every frame would draw as nothing.
  for (const engine::SpriteAtlas& atlas : sprites.atlases()) {
    if (atlas.image.empty()) continue;  // the built-in atlas, drawn without a file
    const std::filesystem::path image =
        std::filesystem::path(atlas.source).parent_path() / atlas.image;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(image, ec))
      throw engine::ContentError(atlas.source + ": image: no image \"" + image.string() + "\"");
  }
  itemDb_->CheckIcons(sprites, contentDir + "/data/items.json");
  zephlets_->CheckSprites(sprites, contentDir + "/data/species.json");
}

engine::Ref<engine::GameObject> GameSetup::FindCamera() {
  for (const auto& root : engine_.activeScene().roots())
    if (root->name == "Main Camera") return engine::Ref<engine::GameObject>(*root);
  return {};
}

bool GameSetup::StartItems(StateDump& dump) {
  if (!world_.player) return true;
  game::ItemOptions o;
  o.party = [this] { return &party_->Zephlets; };
  items_ = &game::InstallItemHooks(engine_, *controller_, *world_.player, *itemDb_, o);
  game::CreateItemPopUp(engine_);  // what the bag gains slides in
  game::ConnectPartyToItems(*partyParts_, *items_);
  game::SetNewGameItems(*items_);
  if (saves_) game::InstallItemSaves(*saves_, *items_);
  dump.AddSection([this](engine::JsonWriter& w) { game::WriteItemsDump(*items_, w); });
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
  party_->Zephlets =
      party.CreateMonsters(engine_.random(), game::FormatCatchDate(now.month, now.day, now.year));
  return true;
}

}  // namespace app

#include "app/GameSetup.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/AppServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/DataNode.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteCatalog.h"
#include "game/audio/AudioSetup.h"
#include "game/battle/BattleDialogueBox.h"
#include "game/battle/BattleSetup.h"
#include "game/battle/BattleSystem.h"
#include "game/battle/BattleTemplates.h"
#include "game/core/EnergyRules.h"
#include "game/core/GameController.h"
#include "game/core/GameCore.h"
#include "game/core/SaveLoad.h"
#include "game/core/StoreKeys.h"
#include "game/cutscenes/CutsceneSetup.h"
#include "game/cutscenes/StarterSetup.h"
#include "game/farm/FarmSetup.h"
#include "game/items/HotBarMenu.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSetup.h"
#include "game/items/ItemSystem.h"
#include "game/npcs/NpcSetup.h"
#include "game/party/EvolutionSetup.h"
#include "game/party/PartyInstall.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/quests/QuestBook.h"
#include "game/quests/QuestSetup.h"
#include "game/skills/SkillsSetup.h"
#include "game/story/DialogueDatabase.h"
#include "game/story/DialogueManager.h"
#include "game/trade/CookingSetup.h"
#include "game/trade/TradeSetup.h"
#include "game/trade/Wallet.h"
#include "game/ui/DialogueUi.h"
#include "game/ui/GameWindow.h"
#include "game/ui/GameWindowHooks.h"
#include "game/ui/SettingsMenu.h"
#include "game/ui/SleepUi.h"
#include "game/ui/StartUpUi.h"
#include "game/ui/StartWindow.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/PartyText.h"
#include "game/zephlets/ZephletDatabase.h"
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
  if (o.hotBar && items.hotBarMenu) {
    items.hotBarMenu->SetSelection(*o.hotBar);
    items.hotBarMenu->SetAllHotBarItems();
  }
  return o.cards <= 0 ||
         game::FillBag(items, std::string(kBasicCard) + ":" + std::to_string(o.cards), error);
}

}  // namespace

// The audio comes before the world, whose first map starts its music; the parts whose map
// objects the maps hold come before the world; the party before the battle and the items
// that use its members; the game window last, as it wraps the bag menu.
std::vector<game::PartStep> GameSetup::GameParts() {
  return {
      {"core", game::InstallCore},
      {"audio", game::InstallAudio},
      {"dialogue", game::InstallDialogue},
      {"zephlets", game::InstallZephlets},
      {"party map objects", game::InstallPartyMapObjects},
      {"battle map objects", game::InstallBattleMapObjects},
      {"item map objects", game::InstallItemMapObjects},
      {"townspeople map objects", game::InstallNpcMapObjects},
      {"trade map objects", game::InstallTradeMapObjects},
      {"farm map objects", game::InstallFarmMapObjects},
      {"starter map objects", game::InstallStarterMapObjects},
      {"cutscene map objects", game::InstallCutsceneMapObjects},
      {"quest map objects", game::InstallQuestMapObjects},
      {"world", game::InstallWorld},
      {"party", game::InstallParty},
      {"sleep", game::InstallSleep},
      {"items", game::InstallItems},
      {"battle", game::InstallBattle},
      {"battle bag", game::InstallBattleBag},
      {"evolution", game::InstallEvolution},
      {"party links", game::InstallPartyLinks},
      {"townspeople", game::InstallNpcs},
      {"starters", game::InstallStarters},
      {"quests", game::InstallQuests},
      {"game window", game::InstallGameWindow},
      {"trade", game::InstallTrade},
      {"cooking", game::InstallCooking},
      {"farm", game::InstallFarm},
      {"cutscenes", game::InstallCutscenes},
      {"skills", game::InstallSkills},
  };
}

GameSetup::GameSetup(engine::Engine& engine, const Options& options)
    : engine_(engine), options_(options), parts_(std::make_unique<game::PartContext>(engine)) {}

// The party dies with this object: the battle's HUDs stop following its members first.
GameSetup::~GameSetup() {
  if (parts_->battle) parts_->battle->ClearUnits();
}

// Without a tester's option the game opens on the splash screen and the title; with any one
// it goes straight into a new game, or into the saved game with --continue.
bool GameSetup::Start(StateDump& dump, std::string& error) {
  engine_.app().SetPlatformType(options_.platform);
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
  if (!OpenStores(error) || !LoadContent(error)) return false;
  settings_ = game::PlayerSettings::Load(*stores_.plain);
  settings_.ApplyToMixer(engine_.audio());
  if (options_.platform == engine::PlatformType::Watch)
    engine_.app().screenOrientation = settings_.orientation;
  // As the settings menu leaves them.
  dump.AddSection(
      [this](engine::JsonWriter& w) { game::PlayerSettings::Load(*stores_.plain).WriteDump(w); });
  FillContext(dump);
  if (!game::InstallParts(*parts_, GameParts())) {
    error = parts_->error;
    return false;
  }
  if (!CheckSprites(error)) return false;
  LinkSettings();
  parts_->saves->SetAllStarterData();
  StartTitle(dump);
  const bool started = options_.continueGame ? ContinueGame(error) : StartGame(time, day);
  if (!started) return false;
  StartEnergy();
  // After the new game, which gives the bag its starting tools; the tester's party replaces
  // the one a new game empties or a save brings.
  if (parts_->items && !FillTesterBag(*parts_->items, options_, error)) return false;
  if (options_.money && game::Wallet::i) game::Wallet::i->SetMoney(*options_.money);
  if (!options_.recipes.empty() && !game::ApplyRecipesOption(options_.recipes, error)) return false;
  if (parts_->farm) game::ApplyTesterFarm(*parts_->farm, options_.crops, options_.breakables);
  SetTesterQuests();
  // A tester's new game skips the opening cutscene as it skips the intro; a loaded one only
  // when asked.
  if (options_.skipTutorial || (!ShowsTitle() && !options_.continueGame))
    game::SkipTutorial(*parts_);
  if (options_.skipIntro) game::SkipIntro(*parts_);
  if (options_.skills) parts_->controller->lifeSkills.lifeSkillExp = *options_.skills;
  if (!MakeParty(error) || !MakeStorage(error)) return false;
  SaveTesterStart();
  return true;
}

// What the parts read from the command line and the stores.
void GameSetup::FillContext(StateDump& dump) {
  game::PartContext& c = *parts_;
  c.contentDir = options_.contentDir;
  c.plain = stores_.plain.get();
  c.secure = stores_.secure.get();
  c.platform = options_.platform;
  c.mapId = options_.map.value_or(0);
  c.position = options_.pos;
  // The tester's option wins over the player's setting (0 = grid, 1 = free).
  c.gridMovement = options_.movement.empty()
                       ? stores_.plain->GetInt(game::StoreKeys::kMoveState, 0) == 0
                       : options_.movement == "grid";
  c.applyMoveStateOnStart = options_.movement.empty();
  c.battleSpeed = settings_.battleSpeed;
  c.battleAgent = options_.battleAgent;
  c.fishingAgent = options_.fishingAgent;
  c.seed = options_.seed;
  c.communityUrl = ZEPH_COMMUNITY_URL;
  c.supportUrl = ZEPH_SUPPORT_URL;
  c.addDump = [&dump](game::PartContext::DumpSection section) {
    dump.AddSection(std::move(section));
  };
}

// The settings set the battle's speed and both dialogue boxes' text speed live.
void GameSetup::LinkSettings() {
  game::SettingsMenu* menu = parts_->settings;
  if (!menu) return;
  engine::Ref<game::BattleSystem> battle(parts_->battle);
  engine::Ref<game::DialogueManager> dialogue(parts_->dialogue);
  menu->setSpeedMultiplier = [battle](float multiplier) {
    if (battle) battle->speedMultiplier = multiplier;
  };
  menu->setLettersPerSecond = [battle, dialogue](int letters) {
    if (dialogue) dialogue->lettersPerSecond = letters;
    if (battle && battle->dialogBox) battle->dialogBox->lettersPerSecond = letters;
  };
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
    // Read at start like every other data file, so a fault in it is refused before play.
    (void)game::DialogueDatabase::Load(content);
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  return true;
}

bool GameSetup::ShowsTitle() const {
  const Options& o = options_;
  return !o.newGame && !o.continueGame && !o.map && !o.pos && o.time.empty() && o.day.empty() &&
         o.party.empty() && o.movement.empty() && o.storage.empty() && o.bag.empty() &&
         o.cards <= 0 && !o.energy && !o.hotBar && !o.money && o.recipes.empty() &&
         o.crops.empty() && o.breakables.empty() && o.quests.empty() && !o.skipTutorial &&
         !o.skipIntro && !o.skills;
}

// The party, the bag and the energy are set after the new game's first save (or the load):
// saved once more, so the save holds the game the tester asked for.
void GameSetup::SaveTesterStart() {
  const Options& o = options_;
  const bool changed = !o.party.empty() || !o.storage.empty() || !o.bag.empty() || o.cards > 0 ||
                       o.energy || o.hotBar || o.money || !o.recipes.empty() || !o.crops.empty() ||
                       !o.breakables.empty() || !o.quests.empty() || o.skills;
  game::SaveLoad* saves = parts_->saves;
  if (changed && saves && saves->gameStarted) saves->SaveAll();
}

// The tester's --quests, read as a saved "Quests" record is.
void GameSetup::SetTesterQuests() {
  if (!options_.quests.empty() && parts_->quests)
    game::QuestRecord::Read(parts_->quests->quests, options_.quests);
}

// Only a content folder with art: tests and tools may run a game on data alone.
bool GameSetup::CheckSprites(std::string& error) {
  const engine::SpriteCatalog& sprites = engine_.render().sprites();
  if (!sprites.HasContent() || !parts_->itemDb || !parts_->zephlets) return true;
  const std::string& contentDir = options_.contentDir;
  try {
    // Each atlas's PNG lies beside its index; without it every frame would draw as nothing.
    for (const engine::SpriteAtlas& atlas : sprites.atlases()) {
      if (atlas.image.empty()) continue;  // the built-in atlas, drawn without a file
      const std::filesystem::path image =
          std::filesystem::path(atlas.source).parent_path() / atlas.image;
      std::error_code ec;
      if (!std::filesystem::is_regular_file(image, ec))
        throw engine::ContentError(atlas.source + ": image: no image \"" + image.string() + "\"");
    }
    parts_->itemDb->CheckIcons(sprites, contentDir + "/data/items.json");
    parts_->zephlets->CheckSprites(sprites, contentDir + "/data/species.json");
  } catch (const engine::ContentError& e) {
    error = e.what();
    return false;
  }
  return true;
}

void GameSetup::StartTitle(StateDump& dump) {
  game::StartUpOptions o;
  o.showTitle = ShowsTitle();
  game::MapManager* maps = parts_->maps;
  game::GameController* controller = parts_->controller;
  o.openGame = [maps, controller] {
    if (maps) maps->Open(controller->GetCurrSeason());
  };
  o.gameWindow = parts_->gameWindow;
  if (parts_->settings) o.openSettings = [this] { OpenSettingsFromTitle(); };
  game::SaveLoad& saves = *parts_->saves;
  startUp_ =
      std::make_unique<game::StartUp>(game::CreateStartUp(engine_, *parts_->controller, saves, o));
  dump.AddSection(
      [this](engine::JsonWriter& w) { game::WriteTitleDump(*startUp_, *parts_->saves, w); });
  // A tester's start has no window manager to open the game window.
  if (!o.showTitle && parts_->gameWindow) parts_->gameWindow->Open();
}

// Over the title, whose buttons step aside until Back or Escape.
void GameSetup::OpenSettingsFromTitle() {
  game::SettingsMenu* menu = parts_->settings;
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

// A tester's start is where the world placed the player (the map and --pos, or the way in).
bool GameSetup::StartGame(std::optional<game::GameTime> time, std::optional<int> day) {
  if (ShowsTitle()) return true;
  game::NewGameStart start;
  start.mapId = options_.map.value_or(start.mapId);
  if (parts_->player) start.position = parts_->player->gameObject().Position();
  start.movePlayer = false;
  start.time = time.value_or(start.time);
  start.day = day.value_or(start.day);
  if (!stores_.secure->Has(game::StoreKeys::kPlayerName)) start.playerName = kTesterName;
  parts_->saves->SetNewGame(start);
  return true;
}

// The saved game, then the game window on its map and position, as after Continue.
bool GameSetup::ContinueGame(std::string& error) {
  game::SaveLoad& saves = *parts_->saves;
  if (!saves.HasSavedGame()) {
    error = "--continue: there is no saved game in \"" + options_.storeFile + "\"";
    return false;
  }
  if (!saves.LoadAll()) {
    error = "--continue: the saved game cannot be read (see the log)";
    return false;
  }
  if (parts_->maps) parts_->maps->Open(parts_->controller->GetCurrSeason());
  return true;
}

// The tester's energy is reached by spending from full, so the tired emoji and the yawn show
// as they would in play.
void GameSetup::StartEnergy() {
  game::PlayerController* player = parts_->player;
  game::PlayerVitals* vitals = player ? player->vitals() : nullptr;
  if (!options_.energy || !vitals) return;
  vitals->ResetVitals();
  const float target = game::EnergyRules::Clamp(*options_.energy);
  const int spend = static_cast<int>(game::EnergyRules::kMax - target);
  if (spend > 0) vitals->UseEnergy(spend);
  vitals->ModifyEnergy(target - player->energy, false);
}

bool GameSetup::MakeParty(std::string& error) {
  if (options_.party.empty() || !parts_->partyMembers) return true;
  auto party = game::PartyText::Parse(options_.party, *parts_->zephlets);
  if (!party.Ok()) {
    error = "--party: " + party.error;
    return false;
  }
  auto now = engine_.app().Now();
  *parts_->partyMembers =
      party.CreateMonsters(engine_.random(), game::FormatCatchDate(now.month, now.day, now.year));
  return true;
}

// As --party, without a size limit: the cloud holds any number.
bool GameSetup::MakeStorage(std::string& error) {
  if (options_.storage.empty() || !parts_->party) return true;
  auto storage = game::PartyText::Parse(options_.storage, *parts_->zephlets, -1);
  if (!storage.Ok()) {
    error = "--storage: " + storage.error;
    return false;
  }
  auto now = engine_.app().Now();
  parts_->party->party.StorageZephlets =
      storage.CreateMonsters(engine_.random(), game::FormatCatchDate(now.month, now.day, now.year));
  return true;
}

}  // namespace app

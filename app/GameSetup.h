#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/Engine.h"
#include "engine/store/Stores.h"
#include "game/core/GameClock.h"
#include "game/core/PlayerSettings.h"
#include "game/world/WorldSetup.h"
#include "game/zephlets/Zephlet.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {
class BattleSystem;
class DialogueManager;
class GameController;
class GameWindow;
class ItemDatabase;
class ItemSystem;
class MonInfoMenu;
class OnScreenControls;
class OutputWindow;
struct PartyLinks;
struct PartyParts;
class ZephletParty;
class SaveLoad;
class SettingsMenu;
struct StartUp;
}  // namespace game

namespace app {

// Builds the game in an engine from the command line and adds the game's dump sections.
class GameSetup {
 public:
  GameSetup(engine::Engine& engine, const Options& options);
  ~GameSetup();
  // False with a message when an option names something that does not exist.
  bool Start(StateDump& dump, std::string& error);
  // The game's controller once Start has made it.
  game::GameController* controller() const { return controller_; }
  game::BattleSystem* battle() const { return battle_.Get(); }
  const game::StartUp* startUp() const { return startUp_.get(); }
  game::GameWindow* gameWindow() const { return gameWindow_; }
  game::DialogueManager* dialogue() const { return dialogue_; }
  game::SettingsMenu* settingsMenu() const { return settingsMenu_; }
  game::SaveLoad* saves() const { return saves_; }
  game::MonInfoMenu* infoMenu() const { return infoMenu_; }

 private:
  bool OpenStores(std::string& error);
  bool LoadContent(std::string& error);
  bool MakeParty(std::string& error);
  bool StartCore(StateDump& dump, std::string& error);
  bool StartWorld(StateDump& dump, std::string& error);
  void StartEnergy();
  void StartParty();
  bool StartItems(StateDump& dump);
  bool StartAudio(std::string& error);
  void StartDialogue(StateDump& dump);
  bool StartBattles(StateDump& dump, std::string& error);
  void StartEvolution(StateDump& dump);
  engine::Ref<engine::GameObject> FindCamera();
  void CheckSprites(const std::string& contentDir);
  bool StartGame(std::optional<game::GameTime> time, std::optional<int> day, std::string& error);
  bool ContinueGame(std::string& error);
  bool ShowsTitle() const;
  void SaveTesterStart();
  void StartTitle(StateDump& dump);
  void StartGameWindow(StateDump& dump);
  void OpenSettingsFromTitle();

  engine::Engine& engine_;
  const Options& options_;
  engine::Stores stores_;
  game::PlayerSettings settings_;
  std::unique_ptr<game::ZephletDatabase> zephlets_;
  std::shared_ptr<game::PartyLinks> partyLinks_;
  std::unique_ptr<game::PartyParts> partyParts_;
  game::ZephletParty* party_ = nullptr;  // on the player's object
  game::GameController* controller_ = nullptr;
  game::SaveLoad* saves_ = nullptr;
  std::unique_ptr<game::StartUp> startUp_;
  game::World world_;
  game::DialogueManager* dialogue_ = nullptr;
  engine::Ref<game::BattleSystem> battle_;
  game::ItemDatabase* itemDb_ = nullptr;
  game::ItemSystem* items_ = nullptr;
  game::MonInfoMenu* infoMenu_ = nullptr;
  game::OnScreenControls* controls_ = nullptr;
  game::GameWindow* gameWindow_ = nullptr;
  game::SettingsMenu* settingsMenu_ = nullptr;
  game::OutputWindow* output_ = nullptr;  // the party screen's list comes with its own part
};

}  // namespace app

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
#include "game/core/PartContext.h"
#include "game/core/PlayerSettings.h"

namespace game {
class BattleSystem;
class DialogueManager;
class GameController;
class GameWindow;
class MonInfoMenu;
class SaveLoad;
class SettingsMenu;
struct StartUp;
}  // namespace game

namespace app {

// Builds the game in an engine from the command line and adds the game's dump sections: the
// stores and the settings, the parts in the order of GameParts(), then the tester's start.
class GameSetup {
 public:
  GameSetup(engine::Engine& engine, const Options& options);
  ~GameSetup();
  // False with a message when an option names something that does not exist.
  bool Start(StateDump& dump, std::string& error);

  // Every part of the shipped game, in the order they are installed.
  static std::vector<game::PartStep> GameParts();

  // What the parts made, once Start has run.
  const game::PartContext& parts() const { return *parts_; }
  game::GameController* controller() const { return parts_->controller; }
  game::BattleSystem* battle() const { return parts_->battle; }
  const game::StartUp* startUp() const { return startUp_.get(); }
  game::GameWindow* gameWindow() const { return parts_->gameWindow; }
  game::DialogueManager* dialogue() const { return parts_->dialogue; }
  game::SettingsMenu* settingsMenu() const { return parts_->settings; }
  game::SaveLoad* saves() const { return parts_->saves; }
  game::MonInfoMenu* infoMenu() const { return parts_->infoMenu; }

 private:
  bool OpenStores(std::string& error);
  bool LoadContent(std::string& error);
  void FillContext(StateDump& dump);
  void LinkSettings();
  bool MakeParty(std::string& error);
  bool MakeStorage(std::string& error);
  void StartEnergy();
  bool StartGame(std::optional<game::GameTime> time, std::optional<int> day);
  bool ContinueGame(std::string& error);
  bool ShowsTitle() const;
  void SetTesterQuests();
  void SaveTesterStart();
  bool CheckSprites(std::string& error);
  void StartTitle(StateDump& dump);
  void OpenSettingsFromTitle();

  engine::Engine& engine_;
  const Options& options_;
  engine::Stores stores_;
  game::PlayerSettings settings_;
  std::unique_ptr<game::PartContext> parts_;
  std::unique_ptr<game::StartUp> startUp_;
};

}  // namespace app

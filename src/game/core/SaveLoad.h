#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "game/core/GameClock.h"
#include "game/core/SaveBinding.h"
#include "game/core/SaveSection.h"

namespace engine {
class PlainStore;
class SecureStore;
}  // namespace engine

namespace game {

class GameController;

// Where a new game begins; the defaults are the game's own, testers may move it.
struct NewGameStart {
  // Where a new game starts and where passing out wakes the player until a bed says
  // otherwise: outside the player's house on map 0.
  static constexpr engine::Vec2 kSpawn{44.5f, 14.5f};
  static constexpr int kSpawnMap = 0;
  int mapId = 0;
  engine::Vec2 position = kSpawn;
  int day = 1;
  GameTime time{6, 0};
  // False when the world already stands there (a tester's start).
  bool movePlayer = true;
  // The intro's choices, stored once the old game is kept as the backup; unset keeps what
  // the store holds.
  std::optional<std::string> playerName;
  std::optional<int> gender;
  // Where passing out wakes the player; a tester's start elsewhere still wakes at home.
  int spawnMap = kSpawnMap;
  engine::Vec2 spawnPos = kSpawn;
};

// The save manager: writes the whole game in one pass (one store transaction) and reads it
// back in one pass, each part's records through the SaveSection it registered; sets up new
// and demonstration games and the data assets at start. A save that cannot be read is
// reported and never replaced by a new game; the previous save stays beside the current one
// as a backup.
class SaveLoad : public engine::Component {
 public:
  static SaveLoad* sl;

  // The demonstration build's name for the player.
  static constexpr const char* kDemoName = "Nova";

  int gender = 0;
  int tutorial = 0;
  std::string playerName;
  bool isDemo = false;  // a build setting
  bool gameStarted = false;

  // A load pass failed: the message, as logged.
  engine::Event<std::string> OnLoadFailed;

  // Joins the controller and the stores; the pause and close events save from then on.
  void Bind(GameController& controller, engine::SecureStore& secure, engine::PlainStore& plain);
  void Awake() override;
  void OnDestroy() override;

  // A part's records; a name outside the key table is refused (logged).
  bool Register(SaveSection section);
  // Preparation of a part's data assets at every start (SetAllStarterData).
  void AddStarterData(std::function<void()> prepare);
  // The key table's sections nothing has registered, as "save.<name>".
  std::vector<std::string> MissingSections() const;

  // The save pass; nothing unless a game has started. False when nothing was written.
  bool SaveAll();
  // The load pass. False (reported) when the save cannot be read: nothing starts.
  bool LoadAll();
  // A saved game exists (sound or not); the title offers Continue.
  bool HasSavedGame() const;
  // Why the current save cannot be read; empty when it can (or there is none).
  std::string CurrentSaveProblem() const;
  // The previous save can be read; RestoreBackup makes it the current one.
  bool BackupAvailable() const;
  bool RestoreBackup();

  void SetNewGame(const NewGameStart& start = {});
  void SetDemoUp();
  void SetFirstTimeData();
  // Every start, before any game: safe to run again, and never after a game has started.
  void SetAllStarterData();

  void SetTutorial(int num);
  void LocalMessage(const std::string& message);
  TimeOfDay GetTimeOfDay() const;

  engine::SecureStore& secure() const { return *secure_; }
  engine::PlainStore& plain() const { return *plain_; }
  GameController& controller() const { return *controller_; }

 private:
  struct Registered {
    SaveSection section;
    int saveStep;
    int loadStep;
  };
  std::vector<const Registered*> InOrder(int Registered::*step) const;
  void WriteSections(std::vector<std::string>& keys, int sealedIn);
  void ResealLeftOver(const std::vector<std::string>& written, int sealedIn);
  void ReadSections();
  void StartClock();
  void Report(const std::string& message);
  void PlaceForNewGame(const NewGameStart& start);
  void ClearForNewGame();

  GameController* controller_ = nullptr;
  engine::SecureStore* secure_ = nullptr;
  engine::PlainStore* plain_ = nullptr;
  // Read again before every check, so a store changed behind the manager is judged by its
  // own manifests.
  std::shared_ptr<SaveBinding> bindingPtr_ = std::make_shared<SaveBinding>();
  SaveBinding& binding_ = *bindingPtr_;
  std::vector<Registered> sections_;
  std::vector<std::function<void()>> starters_;
  engine::Event<bool>::Id pauseSub_ = 0;
  engine::Event<>::Id closeSub_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/BattleTrigger.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GameHooks.h"
#include "game/core/GameState.h"
#include "game/core/LifeSkills.h"
#include "game/core/ModeStack.h"

namespace engine {
class InputAction;
}

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DayCycle;
class Fader;
class IBattleTrainer;
class PassOut;
class ZephletBase;

// The single owner of the stack of modes (ModeStack). Each frame it hands the frame and the
// frame's Back, Menu and Bag actions to the top mode; it starts and ends battles and drives the
// fader. The clock's state is here for everyone to read; the day cycle (DayCycle) runs it and the
// pass-out (PassOut) runs the faint and the death pack, both components on the same object.
//
// The state is the top mode, read everywhere; a mode is pushed and popped by its owner only
// through the methods below, so every change of the top passes OnStateChanged.
class GameController : public engine::Component {
 public:
  static GameController* Instance;

  GameHooks hooks;
  GameEvents events;
  GameClock clock;
  LifeSkills lifeSkills;  // fishing and gathering add to it (AddExp)

  // Scene settings.
  engine::Ref<Fader> fader;

  engine::Ref<engine::Component> currentScene;
  engine::Ref<engine::Component> prevScene;
  int stepsSinceBattle = 0;
  // Stands in for the save manager's flag while hooks.saveLoad.gameStarted is unset (a core
  // without a save manager, as in tests).
  bool gameStarted = false;

  // Every change of the state, after it happened: from, to.
  engine::Event<GameState, GameState> OnStateChanged;

  GameController();
  ~GameController() override;

  // The set-up joins the two components of the controller's object (CreateGameCore).
  void Attach(DayCycle& dayCycle, PassOut& passOut);
  DayCycle& days() const { return *dayCycle_; }
  PassOut& passOut() const { return *passOut_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  GameState state() const { return modes_.Top(); }
  const ModeStack& modes() const { return modes_; }

  // A mode of its own: the owner pushes it and pops it, and the mode below comes back
  // whatever happened meanwhile. EnterMode keeps one entry per owner (a second call changes
  // its state); LeaveMode removes every entry of the owner and gives free roam its buttons
  // back when it is on top again. The handler answers Back, Menu and Bag while the mode is
  // on top (without one, the state's default does).
  ModeHandle PushMode(GameState state, const void* owner, ModeHandler handler = {});
  void PopMode(ModeHandle handle);
  void EnterMode(GameState state, const void* owner, ModeHandler handler = {});
  void LeaveMode(const void* owner);
  // Leaves the owner's mode and every mode opened over it.
  void LeaveModeAndAbove(const void* owner);

  bool GameStarted() const;
  IBattleTrainer* trainer() const;

  // Event handlers, subscribed when the controller starts.
  void OnShowDialog();
  void OnCloseDialog();
  void OnStartEvolution();
  void OnCompleteEvolution();
  void OnShopStart();
  void OnShopFinish();

  void HideTouchControlsForBattle();
  void SetMoveButtons(bool turnOn);
  void ToggleUI(bool turnOn);
  void ToggleAllTopUI(bool turnOn);
  void PauseGame(bool pause);
  // The world's scripts (cutscenes, a trainer's walk-up) share one mode entry: these set it.
  // StartFreeRoamState ends every mode (a flow that pushed its own leaves it instead).
  void StartCutsceneState();
  void StartFreeRoamState();
  void StartDialogState();
  // Puts the game in a state as its usual owner would (a battle's, a shop's, an evolution's,
  // else the scripts' entry); free roam clears the stack. For set-ups and tests.
  void EnterState(GameState next);
  void SetCurrentScene(engine::Component* currScene);

  // Wild battle: the species and level of the offered monster.
  void StartBattle(BattleTrigger trigger, const ZephletBase* species, int level,
                   engine::GameObject* monsterInScene = nullptr);
  void StartBattle(const ZephletBase* species, int level) {
    StartBattle(BattleTrigger::LongGrass, species, level);
  }
  void StartTrainerBattle(IBattleTrainer& trainer);
  void OnEnterTrainersView(IBattleTrainer& trainer);
  void EndBattle(bool won, bool didRun);
  void EndBattleNoSpots();

  // The pass-out sequence and the death pack (PassOut).
  void StartDeathCo();
  void SpawnDeathPack();
  // The pass-out's end: its own mode goes, and a lost battle's with it.
  void EndPassOut(const void* owner);

  void Fade(bool fadeToBlack);
  engine::Co FadeCo(bool fadeToBlack);

  Seasons GetCurrSeason() const { return clock.GetCurrSeason(); }
  TimeOfDay GetTimeOfDay() const { return clock.GetTimeOfDay(); }

  bool OnPc() const;
  bool OnWatch() const;

 private:
  void SubscribeEvents();
  void ShowFreeRoamUi();
  void LogUnpluggedHooks() const;
  void HandleFrame();
  void RouteModeActions();
  ModeActions ReadModeActions() const;
  void DefaultModeActions(const ModeActions& pressed);
  int WildLevel(int level) const;
  bool PartyCanFight() const;
  void ClearTrainer();
  void ReturnToWorld();

  engine::InputAction* partyAction_ = nullptr;  // opens the party screen in free roam
  engine::InputAction* backAction_ = nullptr;
  engine::InputAction* menuAction_ = nullptr;
  engine::InputAction* bagAction_ = nullptr;
  ModeStack modes_;
  std::vector<ModeHandle> dialogues_;  // the dialogues shown, innermost last
  bool freeRoamUiDue_ = false;         // a mode left: free roam's buttons come back with it
  ModeHandle frameTop_;                // the top as the frame began: its actions go to it
  DayCycle* dayCycle_ = nullptr;
  PassOut* passOut_ = nullptr;
  IBattleTrainer* trainer_ = nullptr;
  engine::Ref<engine::Component> trainerAlive_;
};

}  // namespace game

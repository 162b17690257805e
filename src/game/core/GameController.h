#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/core/BattleTrigger.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GameHooks.h"
#include "game/core/GameState.h"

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

// The single owner of the game state machine. Each frame it hands the frame to the owner of
// the current state; it starts and ends battles and drives the fader. The clock's state is
// here for everyone to read; the day cycle (DayCycle) runs it and the pass-out (PassOut) runs
// the faint and the death pack, both components on the same object.
//
// The state is read everywhere and changed only through the methods below, so every change
// passes SetState (and OnStateChanged).
class GameController : public engine::Component {
 public:
  static GameController* Instance;

  GameHooks hooks;
  GameEvents events;
  GameClock clock;

  // Scene settings.
  engine::Ref<Fader> fader;
  float camOrtho = 5.0f;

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
  void OnDestroy() override;

  GameState state() const { return state_; }
  GameState prevState() const { return prevState_; }
  GameState stateBeforeEvolution() const { return stateBeforeEvolution_; }

  bool GameStarted() const;
  IBattleTrainer* trainer() const;

  // Event handlers, subscribed when the controller starts.
  void OnShowDialog();
  void OnCloseDialog();
  void OnStartEvolution();
  void OnCompleteEvolution();
  void OnShopStart();
  void OnShopFinish();

  void SetMoveButtons(bool turnOn);
  void ToggleUI(bool turnOn);
  void ToggleAllTopUI(bool turnOn);
  void PauseGame(bool pause);
  void StartCutsceneState();
  void StartFreeRoamState();
  // An interaction or a portal message holds the world as a dialogue would, without
  // remembering the state before it (the interaction ends in StartFreeRoamState).
  void StartDialogState();
  // An activity that owns a state of its own enters it: fishing, the storage terminal, the
  // bag and chests, the top menu, a shop session.
  void EnterState(GameState next);
  void SetCurrentScene(engine::Component* currScene);

  // Wild battle: the species and level of the offered monster.
  void StartBattle(BattleTrigger trigger, const ZephletBase* species, int level,
                   engine::GameObject* monsterInScene = nullptr);
  void StartBattle(const ZephletBase* species, int level);
  void StartTrainerBattle(IBattleTrainer& trainer);
  void OnEnterTrainersView(IBattleTrainer& trainer);
  void EndBattle(bool won, bool didRun);
  void EndBattleNoSpots();

  // The pass-out sequence and the death pack (PassOut).
  void StartDeathCo();
  void SpawnDeathPack();

  void Fade(bool fadeToBlack);
  engine::Co FadeCo(bool fadeToBlack);
  void StartWaitForBuildables();

  Seasons GetCurrSeason() const { return clock.GetCurrSeason(); }
  TimeOfDay GetTimeOfDay() const { return clock.GetTimeOfDay(); }

  bool OnPc() const;
  bool OnWatch() const;

 private:
  void SetState(GameState next);
  void SubscribeEvents();
  void LogUnpluggedHooks() const;
  void HandleFrame();
  int WildLevel(int level) const;
  bool PartyCanFight() const;
  void ClearTrainer();
  void ReturnToWorld();
  engine::Co WaitToAutoTileFarmBuildables();

  engine::InputAction* partyAction_ = nullptr;  // opens the party screen in free roam
  GameState state_ = GameState::FreeRoam;
  int64_t stateFrame_ = -1;  // the frame the state last changed
  GameState prevState_ = GameState::FreeRoam;
  GameState stateBeforeEvolution_ = GameState::FreeRoam;
  DayCycle* dayCycle_ = nullptr;
  PassOut* passOut_ = nullptr;
  IBattleTrainer* trainer_ = nullptr;
  engine::Ref<engine::Component> trainerAlive_;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "game/core/BattleTrigger.h"
#include "game/core/GameClock.h"
#include "game/core/GameHooks.h"
#include "game/core/GameState.h"

namespace engine {
class GameObject;
class UiText;
}  // namespace engine

namespace game {

class CoreAudio;
class Fader;
class DeathPack;
class IBattleTrainer;
class ZephletBase;

// The single owner of the game state machine and the clock. Each frame it hands the frame
// to the owner of the current state; it starts and ends battles, runs the pass-out
// sequence and the death pack, drives the fader and ticks the clock.
class GameController : public engine::Component {
 public:
  static GameController* Instance;

  GameHooks hooks;
  GameClock clock;

  // Scene settings.
  engine::Ref<Fader> fader;
  float camOrtho = 5.0f;

  GameState state = GameState::FreeRoam;
  GameState prevState = GameState::FreeRoam;
  GameState stateBeforeEvolution = GameState::FreeRoam;
  engine::Ref<engine::Component> currentScene;
  engine::Ref<engine::Component> prevScene;
  int stepsSinceBattle = 0;
  engine::Ref<DeathPack> prevDeathPack;
  // Stands in for the save manager's flag while hooks.saveLoad.gameStarted is unset.
  bool gameStarted = false;

  // The clock and date labels as last written, and the widgets showing them.
  std::string timeText;
  std::string dateText;
  engine::Ref<engine::UiText> timeLabel;
  engine::Ref<engine::UiText> dateLabel;

  GameController();
  ~GameController() override;

  // Plays the clock's sounds and music on the engine's mixer while no audio manager has
  // plugged its own hooks in.
  void UseEngineAudio();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool GameStarted() const;
  IBattleTrainer* trainer() const;

  // Event handlers: parts subscribe them to their events (hooks.subscribeEvents runs once,
  // before the first frame, after every set-up has plugged its hooks in).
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
  void SetCurrentScene(engine::Component* currScene);

  // Wild battle: the species and level of the offered monster.
  void StartBattle(BattleTrigger trigger, const ZephletBase* species, int level,
                   engine::GameObject* monsterInScene = nullptr);
  void StartBattle(const ZephletBase* species, int level);
  void StartTrainerBattle(IBattleTrainer& trainer);
  void OnEnterTrainersView(IBattleTrainer& trainer);
  void EndBattle(bool won, bool didRun);
  void EndBattleNoSpots();

  // Pass-out: a request while one runs is ignored.
  void StartDeathCo();
  bool IsPassingOut() const { return deathCo_.IsRunning(); }
  void SpawnDeathPack();

  void Fade(bool fadeToBlack);
  engine::Co FadeCo(bool fadeToBlack);
  void StartWaitForBuildables();

  // The clock. StartClock starts SetTimeCo once per run.
  void StartClock();
  bool ClockRunning() const { return clockCo_.IsRunning(); }
  engine::Co SetTimeCo();
  void Tick();
  void CheckTimeOfDay();
  void SetLightsForTimeOfDay();
  void SetGlobalLightForTime();
  std::string GetTimeString() const { return clock.GetTimeString(); }
  engine::Co SetNewDay(bool startNextDayFade);
  void SetAllTimeUI();
  Seasons GetCurrSeason() const { return clock.GetCurrSeason(); }
  TimeOfDay GetTimeOfDay() const { return clock.GetTimeOfDay(); }

  static constexpr const char* kDeathPackTemplate = "DeathPack";
  static constexpr int kRoosterSound = 0;
  static constexpr int kLampsOnSound = 7;

 private:
  void HandleFrame();
  int WildLevel(int level) const;
  void ClearTrainer();
  void ReturnToWorld();
  engine::Co DeathSequenceCo();
  engine::GameObject& MakeDeathPackObject();
  engine::Co WaitToAutoTileFarmBuildables();
  engine::Co NextDayScreenCo();
  bool OnPc() const;
  bool OnWatch() const;

  std::unique_ptr<CoreAudio> coreAudio_;
  engine::SeqHandle deathCo_;
  engine::SeqHandle clockCo_;
  IBattleTrainer* trainer_ = nullptr;
  engine::Ref<engine::Component> trainerAlive_;
};

}  // namespace game

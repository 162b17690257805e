#include "game/core/GameController.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiText.h"
#include "game/core/CoreAudio.h"
#include "game/core/DeathPack.h"
#include "game/core/Fader.h"
#include "game/core/IBattleTrainer.h"

namespace game {

GameController* GameController::Instance = nullptr;

namespace {

constexpr float kFadeTime = 0.5f;
constexpr int kNightLevelFactor = 4;

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::UseEngineAudio() {
  if (!coreAudio_) coreAudio_ = std::make_unique<CoreAudio>(engine().audio());
  coreAudio_->Install(hooks);
}

void GameController::Awake() {
  Instance = this;
}

void GameController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Not OnEnable: the object is shown as soon as it is made, before the other parts of the
// game have plugged in their hooks.
void GameController::Start() {
  hooks.subscribeEvents(*this);
  if (!OnPc()) SetMoveButtons(true);
}

bool GameController::GameStarted() const {
  return hooks.saveLoad.gameStarted ? hooks.saveLoad.gameStarted() : gameStarted;
}

bool GameController::OnPc() const {
  return engine().app().platformType() == engine::PlatformType::PC;
}

bool GameController::OnWatch() const {
  return engine().app().platformType() == engine::PlatformType::Watch;
}

IBattleTrainer* GameController::trainer() const {
  return trainerAlive_ ? trainer_ : nullptr;
}

void GameController::Update() {
  if (!GameStarted()) return;
  HandleFrame();
}

void GameController::HandleFrame() {
  const engine::Input& input = engine().input();
  switch (state) {
    case GameState::FreeRoam:
      hooks.player.movementHandleUpdate();
      if (input.GetKeyDown(engine::Key::Escape)) {
        hooks.gameWindow.openMenu();
      } else if (input.GetKeyDown(engine::Key::Tab)) {
        hooks.gameWindow.openMenu();
        hooks.gameWindow.openBagMenu(false);
      }
      break;
    case GameState::Building:
      hooks.player.movementHandleUpdate();
      break;
    case GameState::Battle:
      break;
    case GameState::Dialog:
      hooks.dialogue.handleUpdate();
      break;
    case GameState::Cutscene:
      hooks.player.characterHandleUpdate();
      break;
    case GameState::PartyScreen:
    case GameState::Evolution:
    case GameState::Shop:
    case GameState::Fishing:
    case GameState::Cloud:
    case GameState::InvStorage:
    case GameState::TopMenu:
      if (input.GetKeyDown(engine::Key::Tab) && hooks.gameWindow.isBagMenuVisible()) {
        hooks.gameWindow.closeInventory();
        hooks.gameWindow.closeMenu();
      }
      break;
  }
}

void GameController::OnShowDialog() {
  prevState = state;
  state = GameState::Dialog;
}

void GameController::OnCloseDialog() {
  if (state == GameState::Dialog) state = prevState;
}

void GameController::OnStartEvolution() {
  stateBeforeEvolution = state;
  state = GameState::Evolution;
}

void GameController::OnCompleteEvolution() {
  hooks.gameWindow.refreshPartySlots();
  state = stateBeforeEvolution;
}

void GameController::OnShopStart() {
  state = GameState::Shop;
}

void GameController::OnShopFinish() {
  state = GameState::FreeRoam;
}

void GameController::SetMoveButtons(bool turnOn) {
  if (OnPc()) return;
  if (hooks.saveLoad.isGridMovement()) {
    hooks.player.showDPad(turnOn);
  } else {
    hooks.player.showJoyStick(turnOn);
  }
}

void GameController::ToggleUI(bool turnOn) {
  if (state != GameState::FreeRoam) return;
  if (!OnPc()) SetMoveButtons(turnOn && !hooks.player.isLayingDown());
  hooks.gameWindow.showHotBarPullOut(turnOn && OnWatch());
  hooks.gameWindow.showTopButton(turnOn);
  hooks.gameWindow.showHotBarMenu(turnOn);
  hooks.gameWindow.showInteractButton(turnOn);
}

void GameController::ToggleAllTopUI(bool turnOn) {
  hooks.gameWindow.showTopButton(turnOn);
  if (!OnWatch()) {
    hooks.gameWindow.showHotBarMenu(turnOn);
  } else {
    SetMoveButtons(turnOn);
    hooks.gameWindow.showHotBarPullOut(turnOn);
  }
  hooks.gameWindow.showInteractButton(turnOn);
}

void GameController::PauseGame(bool pause) {
  if (pause) {
    prevState = state;
  } else {
    state = prevState;
  }
  if (!OnPc()) SetMoveButtons(!pause);
}

void GameController::StartCutsceneState() {
  ToggleUI(false);
  state = GameState::Cutscene;
  hooks.player.cancelMove();
}

void GameController::StartFreeRoamState() {
  state = GameState::FreeRoam;
  ToggleUI(true);
}

void GameController::SetCurrentScene(engine::Component* currScene) {
  prevScene = currentScene;
  currentScene = engine::Ref<engine::Component>(currScene);
}

int GameController::WildLevel(int level) const {
  return GetTimeOfDay() == TimeOfDay::Night ? level * kNightLevelFactor : level;
}

void GameController::StartBattle(BattleTrigger trigger, const ZephletBase* species, int level,
                                 engine::GameObject* /*monsterInScene: the battle makes its own*/) {
  if (state == GameState::Battle) return;
  state = GameState::Battle;
  hooks.battle.showBattleSystem(true);
  hooks.audio.rememberMusicForBattle();
  ToggleAllTopUI(false);
  if (!OnPc()) SetMoveButtons(false);
  hooks.player.cancelMove();
  const int fightLevel = WildLevel(level);
  hooks.gameWindow.showHotBarMenu(false);
  hooks.battle.startWildBattle(species, fightLevel, trigger);
  stepsSinceBattle = 0;
}

void GameController::StartBattle(const ZephletBase* species, int level) {
  if (state == GameState::Battle) return;
  state = GameState::Battle;
  hooks.battle.showBattleSystem(true);
  hooks.player.cancelMove();
  ToggleAllTopUI(false);
  if (!OnPc()) SetMoveButtons(false);
  const int fightLevel = WildLevel(level);
  hooks.gameWindow.showHotBarMenu(false);
  hooks.battle.startWildBattle(species, fightLevel, BattleTrigger::LongGrass);
  stepsSinceBattle = 0;
}

void GameController::StartTrainerBattle(IBattleTrainer& battleTrainer) {
  state = GameState::Battle;
  hooks.battle.showBattleSystem(true);
  hooks.gameWindow.showWorldCamera(false);
  hooks.gameWindow.showTopButton(false);
  if (!OnPc()) SetMoveButtons(false);
  trainer_ = &battleTrainer;
  trainerAlive_ = engine::Ref<engine::Component>(battleTrainer.TrainerComponent());
  hooks.battle.startTrainerBattle(battleTrainer);
}

void GameController::OnEnterTrainersView(IBattleTrainer& battleTrainer) {
  state = GameState::Cutscene;
  engine::Component& owner = battleTrainer.TrainerComponent();
  owner.StartCo(battleTrainer.TriggerTrainerBattle(hooks.player.playerObject()));
}

void GameController::ClearTrainer() {
  trainer_ = nullptr;
  trainerAlive_.Reset();
}

void GameController::ReturnToWorld() {
  state = GameState::FreeRoam;
  hooks.battle.showBattleSystem(false);
  hooks.gameWindow.showWorldCamera(true);
  // Battles hide the whole top interface; free roam gets all of it back.
  ToggleUI(true);
}

void GameController::EndBattle(bool won, bool didRun) {
  hooks.audio.setPreviousMusic();
  if (IBattleTrainer* t = trainer()) {
    if (won) t->BattleLost();
  }
  ClearTrainer();
  if (won) {
    ReturnToWorld();
    if (!didRun) StartCo(hooks.party.checkForEvolutions());
  } else {
    StartDeathCo();
  }
  hooks.gameWindow.showHotBarMenu(true);
}

void GameController::EndBattleNoSpots() {
  ReturnToWorld();
  hooks.gameWindow.showHotBarMenu(true);
}

void GameController::StartDeathCo() {
  // Energy can stay at 0 while the sequence runs; a second run would take the money twice.
  if (deathCo_.IsRunning()) return;
  deathCo_ = StartCo(DeathSequenceCo());
}

engine::Co GameController::DeathSequenceCo() {
  engine::Co passOut = hooks.player.deathCo();
  co_await passOut;
  // Tools are never lost, so a bag of only tools leaves nothing to pack.
  if (hooks.inventory.bagNonToolSlotCount() > 0) {
    hooks.saveLoad.setString("DeathPack", hooks.inventory.bagGetSlotData(true));
    hooks.saveLoad.setString("DeathPOS", hooks.player.getPlayerPosString());
    hooks.inventory.bagClearSlotsButTools();
    hooks.world.loseMoneyOnDeath();
    SpawnDeathPack();
  }
  engine::Co toSpawnMap = hooks.gameWindow.setMap(hooks.saveLoad.getInt("SpawnMap"));
  co_await toSpawnMap;
  hooks.player.setPlayerPos(hooks.saveLoad.getString("SpawnPOS"));
  hooks.player.onMoveOver();
  hooks.gameWindow.modifyEnergy(100, true);
  hooks.player.moveFollowMon();
  co_await engine::WaitRealSeconds(1.5f);
  co_await FadeCo(false);
  hooks.party.healAll();
  state = GameState::FreeRoam;
  hooks.gameWindow.showWorldCamera(true);
  ToggleUI(true);
  hooks.saveLoad.saveAll();
}

engine::GameObject& GameController::MakeDeathPackObject() {
  engine::GameObject* player = hooks.player.playerObject();
  engine::GameObject* parent = player ? player->parent() : nullptr;
  engine::Templates& templates = engine().templates();
  if (templates.Has(kDeathPackTemplate)) {
    if (engine::GameObject* made = templates.Instantiate(kDeathPackTemplate, parent)) {
      return *made;
    }
  }
  return parent ? parent->CreateChild(kDeathPackTemplate)
                : engine().CreateObject(kDeathPackTemplate);
}

void GameController::SpawnDeathPack() {
  if (DeathPack* old = prevDeathPack.Get()) engine().Destroy(old->gameObject());
  engine::GameObject& object = MakeDeathPackObject();
  DeathPack* pack = object.GetComponent<DeathPack>();
  if (!pack) pack = &object.AddComponent<DeathPack>();
  prevDeathPack = engine::Ref<DeathPack>(pack);
  object.SetPosition(hooks.player.getSpawnPosFromFloat(hooks.saveLoad.getString("DeathPOS")));
  pack->slotData = hooks.saveLoad.getString("DeathPack");
}

void GameController::Fade(bool fadeToBlack) {
  Fader* f = fader.Get();
  if (!f) return;
  StartCo(fadeToBlack ? f->FadeToBlack(kFadeTime) : f->FadeToClear(kFadeTime));
}

engine::Co GameController::FadeCo(bool fadeToBlack) {
  Fader* f = fader.Get();
  if (!f) co_return;
  if (fadeToBlack) {
    f->gameObject().SetActive(true);
    co_await f->FadeToBlack(kFadeTime);
  } else {
    co_await f->FadeToClear(kFadeTime);
  }
}

void GameController::StartWaitForBuildables() {
  StartCo(WaitToAutoTileFarmBuildables());
}

engine::Co GameController::WaitToAutoTileFarmBuildables() {
  co_await engine::WaitSeconds(1);
  hooks.gameWindow.setUpAllFarmAutoTiles();
}

}  // namespace game

namespace game {

void GameController::StartClock() {
  if (clockCo_.IsRunning()) return;
  clockCo_ = StartCo(SetTimeCo());
}

engine::Co GameController::SetTimeCo() {
  auto hasMapArea = [this] { return hooks.gameWindow.hasCurrentMapArea.CallOr(true); };
  co_await engine::WaitUntil(hasMapArea);
  SetLightsForTimeOfDay();
  hooks.world.setSkyDrop();
  while (true) {
    Tick();
    float timer = clock.timePerTick;
    while (true) {
      if (timer < 0) break;
      if (clock.doesTimeBreak) {
        clock.doesTimeBreak = false;
        break;
      }
      co_await engine::WaitFrame();
      timer -= engine().time().deltaTime;
    }
  }
}

void GameController::Tick() {
  if (clock.AdvanceTick()) StartCo(SetNewDay(true));
  CheckTimeOfDay();
  hooks.player.checkTimeAndEnergy();
  SetAllTimeUI();
}

void GameController::CheckTimeOfDay() {
  const int h = clock.gameTime.x;
  const int m = clock.gameTime.y;
  auto at = [h, m](int hour, int minute) { return h == hour && m == minute; };
  hooks.world.npcTransitions();
  // Every tick, so that dawn and dusk brighten and darken step by step.
  SetGlobalLightForTime();
  if (at(6, 0)) {
    hooks.audio.playSound(kRoosterSound, false);
    hooks.world.setSkyDrop();
  }
  if (at(6, 30)) {
    SetLightsForTimeOfDay();
    hooks.audio.playSound(kRoosterSound, false);
  }
  if (at(21, 0)) hooks.world.setSkyDrop();
  if (at(21, 30)) {
    SetLightsForTimeOfDay();
    hooks.audio.playSound(kLampsOnSound, false);
  }
  if (at(19, 30)) hooks.gameWindow.sellAllChestItems();
  if (at(21, 0)) {
    hooks.player.showPlayerLight(true);
    hooks.world.setSkyDrop();
  }
  if (at(8, 0)) {
    hooks.audio.changeMainThemeByTime(h, m);
    hooks.player.showPlayerLight(false);
    hooks.world.setSkyDrop();
  }
}

void GameController::SetLightsForTimeOfDay() {
  SetGlobalLightForTime();
  const bool lightsOn = clock.LightsOn();
  // A game loaded or set at night shows the light the 21:00 tick would have shown.
  hooks.player.showPlayerLight(clock.PlayerLightShown());
  hooks.player.enablePlayerLight(lightsOn);
  hooks.gameWindow.setMapLights(lightsOn);
}

void GameController::SetGlobalLightForTime() {
  // Indoor maps keep their own light.
  if (!hooks.gameWindow.currentMapUsesLighting.CallOr(true)) return;
  if (clock.gameTime.x == 22 && clock.gameTime.y == 0) {
    hooks.audio.changeMainThemeByTime(clock.gameTime.x, clock.gameTime.y);
  }
  engine().render().globalLightIntensity = clock.GlobalLightIntensity();
}

void GameController::SetAllTimeUI() {
  timeText = GameClock::GetTimeFormattedString(clock.MinuteOfDay());
  dateText = clock.DateString();
  if (engine::UiText* label = timeLabel.Get()) label->text = timeText;
  if (engine::UiText* label = dateLabel.Get()) label->text = dateText;
  hooks.ui.setTimeText(timeText);
  hooks.ui.setDateText(dateText);
}

engine::Co GameController::SetNewDay(bool startNextDayFade) {
  clock.AdvanceDay();
  if (startNextDayFade) {
    ToggleUI(false);
    hooks.sleep.showSleepMenu(true);
    if (hooks.sleep.nextDayFader) {
      engine::Co screen = hooks.sleep.nextDayFader();
      co_await screen;
    } else {
      co_await NextDayScreenCo();
    }
  }
  hooks.gameWindow.resetAllLoadablesNewDay();
  hooks.world.dailyResetAllFarmObjects();
  hooks.party.addFriendShipNewDay();
}

engine::Co GameController::NextDayScreenCo() {
  // Until the sleep menu exists: the new date on black, then back to the world, so the
  // interface hidden for the screen comes back.
  if (Fader* f = fader.Get()) f->SetFaderText(clock.DateString());
  co_await FadeCo(true);
  co_await engine::WaitRealSeconds(3);
  SetAllTimeUI();
  if (Fader* f = fader.Get()) f->SetFaderText("");
  co_await FadeCo(false);
  ToggleUI(true);
  hooks.sleep.showSleepMenu(false);
}

}  // namespace game

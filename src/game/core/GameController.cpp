/*
 * Moves the game between its states and gives each frame to what the current state calls for,
 * reaching the world, battle, interface and audio through hooks. Battles start in the StartBattle
 * overloads or in StartTrainerBattle and finish when the OnBattleOver event calls EndBattle, which
 * either returns to the world or starts the pass-out. Several steps depend on the state already
 * set, so the order of SetState and the interface calls matters throughout.
 */
#include "game/core/GameController.h"

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/DayCycle.h"
#include "game/core/Fader.h"
#include "game/core/IBattleTrainer.h"
#include "game/core/PassOut.h"

namespace game {

GameController* GameController::Instance = nullptr;

namespace {

constexpr float kFadeTime = 0.5f;
constexpr int kNightLevelFactor = 4;

}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

// Stores plain pointers and takes no ownership. days() and passOut() dereference them, so this
// must run before either is called, and both components must live as long as they are used.
void GameController::Attach(DayCycle& dayCycle, PassOut& passOut) {
  dayCycle_ = &dayCycle;
  passOut_ = &passOut;
}

void GameController::Awake() {
  Instance = this;
}

void GameController::OnDestroy() {
  // A newer controller may have taken over Instance in its Awake; that one must not be cleared.
  if (Instance == this) Instance = nullptr;
}

// Not OnEnable: the object is shown as soon as it is made, before the other parts of the
// game have plugged in their hooks.
void GameController::Start() {
  // May be null, which HandleFrame tests for before it reads the action.
  partyAction_ = engine().input().FindAction("PlayerInputActions.Player/Party");
  SubscribeEvents();
  LogUnpluggedHooks();
  if (!OnPc()) SetMoveButtons(true);
}

// The controller owns these events, so its handlers never outlive it.
void GameController::SubscribeEvents() {
  events.OnBattleOver.Subscribe([this](bool won, bool didRun) { EndBattle(won, didRun); });
  events.OnStartEvolution.Subscribe([this] { OnStartEvolution(); });
  events.OnCompleteEvolution.Subscribe([this] { OnCompleteEvolution(); });
  events.OnShopStart.Subscribe([this] { OnShopStart(); });
  events.OnShopFinish.Subscribe([this] { OnShopFinish(); });
}

// Not an error: parts not built yet leave theirs unplugged (PendingHooks.h).
void GameController::LogUnpluggedHooks() const {
  const std::vector<std::string> unplugged = hooks.UnpluggedHooks();
  if (unplugged.empty()) return;
  std::string line = "hooks not plugged in (" + std::to_string(unplugged.size()) + "):";
  for (const std::string& name : unplugged) line += " " + name;
  engine().log().Info(line);
}

void GameController::SetState(GameState next) {
  const GameState from = state_;
  state_ = next;
  // Setting the current state again raises no event and leaves the frame stamp alone, so it does
  // not hold back the menu keys.
  if (from == next) return;
  stateFrame_ = engine().time().frameCount;
  OnStateChanged.Invoke(from, next);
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
  // trainer_ is a plain pointer to an interface and cannot tell when its object is destroyed.
  // trainerAlive_ follows the trainer's component, so a trainer that vanishes during the battle
  // reads as null here.
  return trainerAlive_ ? trainer_ : nullptr;
}

void GameController::Update() {
  // Until the game has started no state gets its frame, so movement and the menu keys do nothing.
  if (!GameStarted()) return;
  HandleFrame();
}

void GameController::HandleFrame() {
  const engine::Input& input = engine().input();
  switch (state_) {
    case GameState::FreeRoam:
      // Movement runs first. If it changes the state, for example by starting a battle, the stamp
      // equals this frame and the menu keys below are skipped too.
      hooks.world.movementHandleUpdate();
      // The key that just closed a menu does not open the next one.
      if (stateFrame_ == engine().time().frameCount) break;
      // Back out of the watch again is the game window's: Escape, Start or the pad's cancel.
      if (input.GetKeyDown(engine::Key::Escape) ||
          input.GetGamepadButtonDown(engine::GamepadButton::Start)) {
        hooks.gameWindow.openMenu();
      } else if (input.GetKeyDown(engine::Key::Tab)) {
        hooks.gameWindow.openMenu();
        hooks.gameWindow.openBagMenu(false);
      } else if (partyAction_ && partyAction_->WasPressedThisFrame()) {
        hooks.party.openPartyScreen();
      }
      break;
    case GameState::Building:
      hooks.world.movementHandleUpdate();
      break;
    case GameState::Battle:
      break;
    case GameState::Dialog:
      hooks.dialogue.handleUpdate();
      break;
    case GameState::Cutscene:
      hooks.world.characterHandleUpdate();
      break;
    case GameState::PartyScreen:
    case GameState::Evolution:
    case GameState::Shop:
    case GameState::Fishing:
    case GameState::Cloud:
    case GameState::InvStorage:
    case GameState::TopMenu:
      // These states get no update call from here; the one thing handled is Tab, which closes a
      // visible bag together with the menu.
      if (input.GetKeyDown(engine::Key::Tab) && hooks.gameWindow.isBagMenuVisible()) {
        hooks.gameWindow.closeInventory();
        hooks.gameWindow.closeMenu();
      }
      break;
  }
}

void GameController::OnShowDialog() {
  prevState_ = state_;
  SetState(GameState::Dialog);
}

void GameController::OnCloseDialog() {
  // If something else changed the state while the dialogue was open, such as a battle, that state
  // stands and the remembered one is not restored.
  if (state_ == GameState::Dialog) SetState(prevState_);
}

void GameController::OnStartEvolution() {
  // Kept apart from prevState_, so a dialogue shown during the evolution cannot overwrite the
  // state to return to.
  stateBeforeEvolution_ = state_;
  SetState(GameState::Evolution);
}

void GameController::OnCompleteEvolution() {
  hooks.party.refreshPartySlots();
  SetState(stateBeforeEvolution_);
}

void GameController::OnShopStart() {
  SetState(GameState::Shop);
}

void GameController::OnShopFinish() {
  // A shop ends in free roam wherever it was opened; unlike evolution, it keeps no earlier state.
  SetState(GameState::FreeRoam);
}

void GameController::SetMoveButtons(bool turnOn) {
  if (OnPc()) return;
  // Only the control that fits the current kind of movement is switched; the other stays as it
  // was.
  if (hooks.world.isGridMovement()) {
    hooks.ui.showDPad(turnOn);
  } else {
    hooks.ui.showJoyStick(turnOn);
  }
}

void GameController::ToggleUI(bool turnOn) {
  // This check fixes the order in the callers: StartCutsceneState hides the interface before it
  // leaves free roam, while StartFreeRoamState and ReturnToWorld enter free roam before they show
  // it.
  if (state_ != GameState::FreeRoam) return;
  if (!OnPc()) {
    SetMoveButtons(turnOn && !hooks.world.isLayingDown());
    hooks.ui.showActionButtons(turnOn);
  }
  // Off a watch this passes false even when turnOn is true, so the pull-out stays hidden there.
  hooks.gameWindow.showHotBarPullOut(turnOn && OnWatch());
  hooks.gameWindow.showTopButton(turnOn);
  hooks.gameWindow.showHotBarMenu(turnOn);
  hooks.gameWindow.showInteractButton(turnOn);
}

// Has no state check, unlike ToggleUI, so a battle can call it after the state is already Battle.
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
    // Pausing only remembers the state and does not change it. A caller that enters another state
    // meanwhile is brought back to this one on resume.
    prevState_ = state_;
  } else {
    SetState(prevState_);
  }
  if (!OnPc()) SetMoveButtons(!pause);
}

void GameController::StartCutsceneState() {
  ToggleUI(false);
  SetState(GameState::Cutscene);
  hooks.world.cancelMove();
}

void GameController::StartFreeRoamState() {
  SetState(GameState::FreeRoam);
  ToggleUI(true);
}

void GameController::StartDialogState() {
  SetState(GameState::Dialog);
}

void GameController::EnterState(GameState next) {
  SetState(next);
}

void GameController::SetCurrentScene(engine::Component* currScene) {
  prevScene = currentScene;
  currentScene = engine::Ref<engine::Component>(currScene);
}

bool GameController::PartyCanFight() const {
  // While the hook is not plugged in, the party counts as able to fight.
  return hooks.battle.partyCanFight.CallOr(true);
}

int GameController::WildLevel(int level) const {
  // Night covers the hours 22 to 5, so a level 5 monster is fought at 20 then, but stays at 5
  // during the dusk and dawn hours, 21 and 6.
  return GetTimeOfDay() == TimeOfDay::Night ? level * kNightLevelFactor : level;
}

void GameController::StartBattle(BattleTrigger trigger, const ZephletBase* species, int level,
                                 engine::GameObject* /*monsterInScene: the battle makes its own*/) {
  // A second trigger during a battle, or a party that cannot fight, is dropped before anything has
  // changed.
  if (state_ == GameState::Battle || !PartyCanFight()) return;
  SetState(GameState::Battle);
  hooks.battle.showBattleSystem(true);
  // Must come before the battle starts, since EndBattle goes back to the music remembered here.
  hooks.audio.rememberMusicForBattle();
  ToggleAllTopUI(false);
  // Needed as well as the call above, which switches the movement buttons only on a watch.
  if (!OnPc()) SetMoveButtons(false);
  hooks.world.cancelMove();
  const int fightLevel = WildLevel(level);
  hooks.gameWindow.showHotBarMenu(false);
  hooks.battle.startWildBattle(species, fightLevel, trigger);
  stepsSinceBattle = 0;
}

void GameController::StartBattle(const ZephletBase* species, int level) {
  if (state_ == GameState::Battle || !PartyCanFight()) return;
  SetState(GameState::Battle);
  hooks.battle.showBattleSystem(true);
  hooks.world.cancelMove();
  ToggleAllTopUI(false);
  if (!OnPc()) SetMoveButtons(false);
  const int fightLevel = WildLevel(level);
  hooks.gameWindow.showHotBarMenu(false);
  hooks.battle.startWildBattle(species, fightLevel, BattleTrigger::LongGrass);
  stepsSinceBattle = 0;
}

void GameController::StartTrainerBattle(IBattleTrainer& battleTrainer) {
  // The challenge walk ran in Cutscene: with nobody to fight, back to free roam.
  if (!PartyCanFight()) {
    StartFreeRoamState();
    return;
  }
  SetState(GameState::Battle);
  // As a wild battle does: the battle's end returns to this music, not an older one.
  hooks.audio.rememberMusicForBattle();
  hooks.battle.showBattleSystem(true);
  hooks.gameWindow.showWorldCamera(false);
  hooks.gameWindow.showTopButton(false);
  if (!OnPc()) SetMoveButtons(false);
  // Set before the battle starts, so that EndBattle finds the trainer however soon the battle is
  // over.
  trainer_ = &battleTrainer;
  trainerAlive_ = engine::Ref<engine::Component>(battleTrainer.TrainerComponent());
  hooks.battle.startTrainerBattle(battleTrainer);
}

void GameController::OnEnterTrainersView(IBattleTrainer& battleTrainer) {
  if (!PartyCanFight()) return;
  SetState(GameState::Cutscene);
  engine::Component& owner = battleTrainer.TrainerComponent();
  // The challenge runs as a coroutine of the trainer's component, not of the controller.
  owner.StartCo(battleTrainer.TriggerTrainerBattle(hooks.world.playerObject()));
}

void GameController::ClearTrainer() {
  trainer_ = nullptr;
  trainerAlive_.Reset();
}

void GameController::ReturnToWorld() {
  SetState(GameState::FreeRoam);
  hooks.battle.showBattleSystem(false);
  hooks.gameWindow.showWorldCamera(true);
  // Battles hide the whole top interface; free roam gets all of it back.
  ToggleUI(true);
}

void GameController::EndBattle(bool won, bool didRun) {
  hooks.audio.setPreviousMusic();
  // The trainer must be told before ClearTrainer drops it. BattleLost is the trainer's loss, so it
  // goes with the player's win.
  if (IBattleTrainer* t = trainer()) {
    if (won) t->BattleLost();
  }
  ClearTrainer();
  // With won and didRun both true the world returns but evolutions are not checked. With won false
  // the pass-out starts, whatever didRun says.
  if (won) {
    ReturnToWorld();
    if (!didRun) StartCo(hooks.party.checkForEvolutions());
  } else {
    StartDeathCo();
  }
  hooks.gameWindow.showHotBarMenu(true);
}

void GameController::EndBattleNoSpots() {
  // There is no winner here, so neither evolutions nor the pass-out follow.
  ReturnToWorld();
  hooks.gameWindow.showHotBarMenu(true);
}

void GameController::StartDeathCo() {
  passOut().StartDeathCo();
}

void GameController::SpawnDeathPack() {
  passOut().SpawnDeathPack();
}

void GameController::Fade(bool fadeToBlack) {
  Fader* f = fader.Get();
  if (!f) return;
  // Starts the fade and returns at once; a caller that must wait for the end uses FadeCo.
  StartCo(fadeToBlack ? f->FadeToBlack(kFadeTime) : f->FadeToClear(kFadeTime));
}

engine::Co GameController::FadeCo(bool fadeToBlack) {
  Fader* f = fader.Get();
  // Without a fader this ends at once, and the waiting caller goes on with no fade.
  if (!f) co_return;
  if (fadeToBlack) {
    // A finished FadeToClear leaves the overlay's object inactive, so it must be shown again
    // before it can darken the screen.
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
  // Runs a second after StartWaitForBuildables has returned, so its caller cannot count on the
  // tiles being set up yet.
  hooks.farm.setUpAllFarmAutoTiles();
}

}  // namespace game

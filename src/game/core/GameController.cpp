#include "game/core/GameController.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "game/core/DayCycle.h"
#include "game/core/Fader.h"
#include "game/core/IBattleTrainer.h"
#include "game/core/PassOut.h"

namespace game {

GameController* GameController::Instance = nullptr;

namespace {

constexpr float kFadeTime = 0.5f;
constexpr int kNightLevelFactor = 4;

// The owners of the modes the controller itself pushes: distinct objects, distinct addresses.
constexpr char kScriptMode = 's';
constexpr char kBattleMode = 'b';
constexpr char kShopMode = 'h';
constexpr char kEvolutionMode = 'e';
constexpr char kDialogueMode = 'd';

const void* UsualOwner(GameState state) {
  switch (state) {
    case GameState::Battle:
      return &kBattleMode;
    case GameState::Shop:
      return &kShopMode;
    case GameState::Evolution:
      return &kEvolutionMode;
    default:
      return &kScriptMode;
  }
}

}  // namespace

GameController::GameController() {
  dialogues_.reserve(4);
  modes_.onTopChanged = [this](GameState from, GameState to) { OnStateChanged.Invoke(from, to); };
}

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
  const engine::Input& input = engine().input();
  partyAction_ = input.FindAction("PlayerInputActions.Player/Party");
  backAction_ = input.FindAction(kBackAction);
  menuAction_ = input.FindAction(kMenuAction);
  bagAction_ = input.FindAction(kBagAction);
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

ModeHandle GameController::PushMode(GameState state, const void* owner, ModeHandler handler) {
  return modes_.Push(state, owner, std::move(handler));
}

void GameController::PopMode(ModeHandle handle) {
  modes_.Pop(handle);
}

void GameController::EnterMode(GameState state, const void* owner, ModeHandler handler) {
  modes_.Set(state, owner, std::move(handler));
}

void GameController::LeaveMode(const void* owner) {
  freeRoamUiDue_ = true;
  modes_.PopOwner(owner);
  ShowFreeRoamUi();
}

void GameController::LeaveModeAndAbove(const void* owner) {
  freeRoamUiDue_ = true;
  modes_.PopFrom(owner);
  ShowFreeRoamUi();
}

// Held, the pops have not happened yet: the routing's end shows the buttons.
void GameController::ShowFreeRoamUi() {
  if (!freeRoamUiDue_ || modes_.held()) return;
  freeRoamUiDue_ = false;
  ToggleUI(true);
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

void GameController::LateUpdate() {
  frameTop_ = modes_.TopHandle();
}

void GameController::HandleFrame() {
  switch (state()) {
    case GameState::FreeRoam:
    case GameState::Building:
      hooks.world.movementHandleUpdate();
      break;
    case GameState::Dialog:
      hooks.dialogue.handleUpdate();
      break;
    case GameState::Cutscene:
      hooks.world.characterHandleUpdate();
      break;
    default:
      break;
  }
  RouteModeActions();
}

// Each action goes once to the mode that was on top as the frame began, and what its handler
// changes applies when the routing ends. A mode closed earlier in the frame (a screen's own
// cancel) has spent the frame's actions: the key that closed it never reaches the one below.
void GameController::RouteModeActions() {
  const ModeActions pressed = ReadModeActions();
  if (!pressed.any() || modes_.TopHandle().id != frameTop_.id) return;
  modes_.Hold();
  if (const ModeHandler& handler = modes_.TopHandler()) {
    handler(pressed);
  } else {
    DefaultModeActions(pressed);
  }
  modes_.Release();
  ShowFreeRoamUi();
}

ModeActions GameController::ReadModeActions() const {
  auto pressed = [](const engine::InputAction* action) {
    return action && action->WasPressedThisFrame();
  };
  return {pressed(backAction_), pressed(menuAction_), pressed(bagAction_), pressed(partyAction_)};
}

// Free roam opens the watch (Menu), the watch's bag (Bag) or the party screen; a menu
// without a handler of its own closes with the bag when the bag is shown.
void GameController::DefaultModeActions(const ModeActions& pressed) {
  switch (state()) {
    case GameState::FreeRoam:
      if (pressed.menu) {
        hooks.gameWindow.openMenu();
      } else if (pressed.bag) {
        hooks.gameWindow.openMenu();
        hooks.gameWindow.openBagMenu(false);
      } else if (pressed.party) {
        hooks.party.openPartyScreen();
      }
      break;
    case GameState::Building:
    case GameState::Battle:
    case GameState::Dialog:
    case GameState::Cutscene:
      break;
    case GameState::PartyScreen:
    case GameState::Evolution:
    case GameState::Shop:
    case GameState::Fishing:
    case GameState::Cloud:
    case GameState::InvStorage:
    case GameState::TopMenu:
    case GameState::Cooking:
      if (pressed.bag && hooks.gameWindow.isBagMenuVisible()) {
        hooks.gameWindow.closeInventory();
        hooks.gameWindow.closeMenu();
      }
      break;
  }
}

// Dialogues nest (a text over a text): each close takes the innermost one away.
void GameController::OnShowDialog() {
  dialogues_.push_back(modes_.Push(GameState::Dialog, &kDialogueMode));
}

void GameController::OnCloseDialog() {
  if (dialogues_.empty()) return;
  modes_.Pop(dialogues_.back());
  dialogues_.pop_back();
}

void GameController::OnStartEvolution() {
  modes_.Set(GameState::Evolution, &kEvolutionMode);
}

void GameController::OnCompleteEvolution() {
  hooks.party.refreshPartySlots();
  modes_.PopOwner(&kEvolutionMode);
}

void GameController::OnShopStart() {
  modes_.Set(GameState::Shop, &kShopMode);
}

void GameController::OnShopFinish() {
  LeaveMode(&kShopMode);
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

// The battle's panels cover where the touch controls stand (interact and run under its box on
// the watch, peeking out): they go with the rest of the world's controls; ToggleUI brings them
// back with free roam.
void GameController::HideTouchControlsForBattle() {
  if (OnPc()) return;
  SetMoveButtons(false);
  hooks.ui.showActionButtons(false);
  // The menu button is the touch screen's top button: a battle has its own panels.
  hooks.gameWindow.showTopButton(false);
}

void GameController::ToggleUI(bool turnOn) {
  if (state() != GameState::FreeRoam) return;
  if (!OnPc()) {
    SetMoveButtons(turnOn && !hooks.world.isLayingDown());
    hooks.ui.showActionButtons(turnOn);
  }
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

// The state is left alone: whoever changes it meanwhile pops what it pushed.
void GameController::PauseGame(bool pause) {
  if (!OnPc()) SetMoveButtons(!pause);
}

void GameController::StartCutsceneState() {
  ToggleUI(false);
  modes_.Set(GameState::Cutscene, &kScriptMode);
  hooks.world.cancelMove();
}

void GameController::StartFreeRoamState() {
  dialogues_.clear();
  freeRoamUiDue_ = true;
  modes_.Clear();
  ShowFreeRoamUi();
}

void GameController::StartDialogState() {
  modes_.Set(GameState::Dialog, &kScriptMode);
}

void GameController::EnterState(GameState next) {
  if (next == GameState::FreeRoam) {
    dialogues_.clear();
    modes_.Clear();
    return;
  }
  modes_.Set(next, UsualOwner(next));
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

// A battle over a dialogue or a menu gives it back when it ends.
void GameController::StartBattle(BattleTrigger trigger, const ZephletBase* species, int level,
                                 engine::GameObject* /*monsterInScene: the battle makes its own*/) {
  if (modes_.Holds(&kBattleMode) || !PartyCanFight()) return;
  modes_.Set(GameState::Battle, &kBattleMode);
  hooks.battle.showBattleSystem(true);
  hooks.audio.rememberMusicForBattle();
  ToggleAllTopUI(false);
  HideTouchControlsForBattle();
  hooks.world.cancelMove();
  const int fightLevel = WildLevel(level);
  hooks.gameWindow.showHotBarMenu(false);
  hooks.battle.startWildBattle(species, fightLevel, trigger);
  stepsSinceBattle = 0;
}

void GameController::StartTrainerBattle(IBattleTrainer& battleTrainer) {
  // The challenge walk ran in Cutscene: with nobody to fight, back to free roam.
  if (!PartyCanFight()) {
    StartFreeRoamState();
    return;
  }
  // The walk-up's entry gives way to the battle.
  modes_.Hold();
  modes_.PopOwner(&kScriptMode);
  modes_.Set(GameState::Battle, &kBattleMode);
  modes_.Release();
  // As a wild battle does: the battle's end returns to this music, not an older one.
  hooks.audio.rememberMusicForBattle();
  hooks.battle.showBattleSystem(true);
  hooks.gameWindow.showWorldCamera(false);
  hooks.gameWindow.showTopButton(false);
  HideTouchControlsForBattle();
  trainer_ = &battleTrainer;
  trainerAlive_ = engine::Ref<engine::Component>(battleTrainer.TrainerComponent());
  hooks.battle.startTrainerBattle(battleTrainer);
}

void GameController::OnEnterTrainersView(IBattleTrainer& battleTrainer) {
  if (!PartyCanFight()) return;
  modes_.Set(GameState::Cutscene, &kScriptMode);
  engine::Component& owner = battleTrainer.TrainerComponent();
  owner.StartCo(battleTrainer.TriggerTrainerBattle(hooks.world.playerObject()));
}

void GameController::ClearTrainer() {
  trainer_ = nullptr;
  trainerAlive_.Reset();
}

void GameController::ReturnToWorld() {
  modes_.PopOwner(&kBattleMode);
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
    StartDeathCo();  // the lost battle's mode stays until the pass-out ends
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

void GameController::EndPassOut(const void* owner) {
  modes_.Hold();
  modes_.PopOwner(&kBattleMode);
  modes_.PopOwner(owner);
  freeRoamUiDue_ = true;
  modes_.Release();
  ShowFreeRoamUi();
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

}  // namespace game

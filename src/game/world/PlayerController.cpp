/*
 * Turns the interact button into a use of whatever lies ahead, and carries the state around it:
 * turn lock, energy, follower and hero sprites. A press released within kTurnLockHold starts a
 * coroutine that picks a target, or else tries digging and then placing a piece; a longer hold
 * toggles the turn lock instead. isInteracting stays set until the use is over, and PlayerMovement
 * drops direction input meanwhile. One check finds the target and sets the button's icon, so the
 * two agree.
 */
#include "game/world/PlayerController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "game/core/EnergyRules.h"
#include "game/core/GameController.h"
#include "game/core/StoreKeys.h"
#include "game/world/Character.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/GameLayers.h"
#include "game/world/Interactable.h"
#include "game/world/MapManager.h"
#include "game/world/PlayerMovement.h"
#include "game/world/PlayerVitals.h"

namespace game {

PlayerController* PlayerController::Instance = nullptr;

namespace {

// Numbers start at 0: hero_a_walk_up with a count of 4 gives hero_a_walk_up_0 to hero_a_walk_up_3.
std::vector<std::string> Frames(const std::string& base, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(base + "_" + std::to_string(i));
  return out;
}

}  // namespace

PlayerAnims PlayerAnims::FromAtlas(const std::string& prefix) {
  PlayerAnims a;
  a.walkUp = Frames(prefix + "_walk_up", 4);
  a.walkDown = Frames(prefix + "_walk_down", 4);
  a.walkLeft = Frames(prefix + "_walk_left", 4);
  a.walkRight = Frames(prefix + "_walk_right", 4);
  // One frame per direction, so the place in the list carries the direction: down, up, right,
  // left, unlike the up, down, left, right of the movement code.
  a.surf = {prefix + "_surf_down", prefix + "_surf_up", prefix + "_surf_right",
            prefix + "_surf_left"};
  a.accessDevice = Frames(prefix + "_device", 4);
  a.hold = prefix + "_hold";
  a.jump = Frames(prefix + "_jump", 4);
  a.pickupUp = Frames(prefix + "_pickup_up", 4);
  a.pickupDown = Frames(prefix + "_pickup_down", 4);
  a.pickupLeft = Frames(prefix + "_pickup_left", 4);
  a.pickupRight = Frames(prefix + "_pickup_right", 4);
  a.toolUp = Frames(prefix + "_tool_up", 5);
  a.toolDown = Frames(prefix + "_tool_down", 5);
  a.toolSide = Frames(prefix + "_tool_side", 5);
  a.sleep = Frames(prefix + "_sleep", 5);
  a.yawn = Frames(prefix + "_yawn", 4);
  a.death = Frames(prefix + "_death", 4);
  a.sitDown = Frames(prefix + "_sit_down", 4);
  a.sitSide = Frames(prefix + "_sit_side", 4);
  return a;
}

void PlayerController::Awake() {
  Instance = this;
  TurnOffMasks();
}

// A newer player may have taken Instance over in its own Awake; clearing it without the test would
// drop that one.
void PlayerController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Character* PlayerController::character() const {
  return gameObject().GetComponent<Character>();
}

PlayerMovement* PlayerController::movement() const {
  return gameObject().GetComponent<PlayerMovement>();
}

CharacterAnimator* PlayerController::animator() const {
  return gameObject().GetComponent<CharacterAnimator>();
}

PlayerVitals* PlayerController::vitals() const {
  return gameObject().GetComponent<PlayerVitals>();
}

GameController* PlayerController::controller() const {
  return GameController::Instance;
}

// Past kTurnLockHold the press is spent: interactPressed goes false, so one hold toggles the lock
// once and the later release starts no use.
void PlayerController::Update() {
  if (!interactPressed) return;
  interactTime += engine().time().deltaTime;
  if (interactTime > kTurnLockHold) {
    interactPressed = false;
    interactTime = 0;
    SetTurnLock();
  }
}

FacingDirection PlayerController::GetFacingDirection() const {
  if (lockDir != FacingDirection::None) return lockDir;
  const CharacterAnimator* anim = animator();
  return anim ? anim->currDir : FacingDirection::Down;
}

// A seat or bed comes first and centres the search on the player; next the turn lock gives
// heldInteractPos. Otherwise the animator's direction is added: at (3.5, 2.5) with (1, 0) the
// point is (4.5, 2.5).
engine::Vec2 PlayerController::AimPoint() const {
  const engine::Vec2 pos = gameObject().Position();
  if (isOnInteraction || isLayingDown) return pos;
  if (lockDir != FacingDirection::None) return heldInteractPos;
  const CharacterAnimator* anim = animator();
  return anim ? pos + engine::Vec2{anim->MoveX, anim->MoveY} : pos;
}

void PlayerController::ShowInteractImage(std::string image) {
  // Copied before the move below, which may leave image empty.
  interactButtonImage = image;
  setInteractImage(std::move(image));
}

// Returns what a press would use. A collider passed in skips both searches; null tries the
// interactable layers, then water. interactObj is cleared only when no collider turns up, and
// storing a found object is left to InteractButtonCo.
engine::GameObject* PlayerController::CheckIfCanInteractObject(engine::Collider* coll) {
  if (!coll && GameLayers::i)
    coll = engine().physics().OverlapCircle(AimPoint(), kInteractRadius,
                                            GameLayers::i->InteractableLayers());
  if (!coll) coll = WaterInFront();
  if (coll) {
    auto* target = coll->gameObject().GetComponent<Interactable>();
    if (target && target->CanInteract()) {
      ShowInteractImage(target->InteractImg());
      return &coll->gameObject();
    }
  } else {
    interactObj.Reset();
  }
  const std::string item = hotBarItemImage();
  ShowInteractImage(item.empty() ? kUseIcon : item);
  return nullptr;
}

// Water lies on its own layer (its steps trigger battles) beside the water tiles' own
// colliders, so the shore looks there for the water that can be used; anything on the
// interactable layers stands in front of it.
engine::Collider* PlayerController::WaterInFront() {
  if (!GameLayers::i) return nullptr;
  for (engine::Collider* c :
       engine().physics().OverlapCircleAll(AimPoint(), kInteractRadius, GameLayers::i->waterLayer))
    if (c->gameObject().GetComponent<Interactable>()) return c;
  return nullptr;
}

// Unlike AimPoint this ignores the turn lock and seats and looks along the animator's direction.
// Without GameLayers the spot counts as empty.
bool PlayerController::IsSpotEmpty() const {
  if (!GameLayers::i) return true;
  const CharacterAnimator* anim = animator();
  const engine::Vec2 front =
      gameObject().Position() + (anim ? engine::Vec2{anim->MoveX, anim->MoveY} : engine::Vec2{});
  return !engine().physics().OverlapCircle(front, kInteractRadius,
                                           GameLayers::i->InteractableLayers());
}

void PlayerController::InteractButtonDown() {
  interactPressed = true;
  interactTime = 0;
}

void PlayerController::InteractButtonUp() {
  if (interactPressed && interactTime < kTurnLockHold) InteractButton();
  interactPressed = false;
  interactTime = 0;
}

void PlayerController::InteractButton() {
  if (isInteracting || interactCo_.IsRunning()) return;
  interactCo_ = StartCo(InteractButtonCo());
}

engine::Co PlayerController::InteractButtonCo() {
  Character* ch = character();
  // Leaves before isInteracting is set, so a press in mid-step has no flag to undo.
  if (ch && ch->isMoving) co_return;
  isInteracting = true;
  GameController* gc = controller();
  // In a bed or on a chair the world waits in Dialog and the button gets the player up.
  const bool seated = (isLayingDown || isOnInteraction) && interactObj;
  const bool canUse =
      gc && (gc->state() == GameState::FreeRoam || (seated && gc->state() == GameState::Dialog));
  if (!canUse) {
    isInteracting = false;
    co_return;
  }
  // A seated player keeps the stored object; a new search could find another collider close by.
  engine::GameObject* target = seated ? interactObj.Get() : CheckIfCanInteractObject(nullptr);
  interactObj = engine::Ref<engine::GameObject>(target);
  if (target) {
    co_await Interact();
  } else if (canInteractFarm()) {
    co_await digFarmPlot();
  } else if (MapManager::IsFarmland(currMapID)) {
    placeBuildItem();
  }
  isInteracting = false;
}

// The target is held through a Ref because entering Dialog and cancelling moves run other code
// before it is used; the second cast returns to the interface if it is still there. Both the
// character's step and the pending input are cancelled, so the player does not walk on afterwards.
// EnterMode and LeaveMode are paired by passing this.
engine::Co PlayerController::Interact() {
  engine::Ref<engine::Component> targetComponent;
  if (engine::GameObject* obj = interactObj.Get()) {
    if (auto* t = obj->GetComponent<Interactable>())
      targetComponent = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(t));
  }
  GameController* gc = controller();
  if (gc) gc->EnterMode(GameState::Dialog, this);
  if (Character* ch = character()) ch->CancelMove();
  if (PlayerMovement* pm = movement()) pm->CancelMove();
  if (auto* c = targetComponent.Get()) co_await dynamic_cast<Interactable*>(c)->Interact();
  // A use that started a battle or a cutscene keeps it on top; a seat or a bed holds its
  // own mode until the player gets up.
  if ((gc = controller())) gc->LeaveMode(this);
  CheckIfCanInteractObject(nullptr);
}

// Toggles: a set lock becomes None, and None becomes the current facing. Without an animator there
// is no facing to keep, so the result is None.
void PlayerController::SetTurnLock() {
  const CharacterAnimator* anim = animator();
  lockDir = lockDir == FacingDirection::None && anim ? anim->currDir : FacingDirection::None;
  setInteractHeldColor(lockDir != FacingDirection::None);
}

// PlayerVitals does the spending when attached; the rule on the bare energy field is the fallback,
// so a cost is not taken twice.
void PlayerController::UseEnergy(int amt) {
  if (PlayerVitals* v = vitals()) {
    v->UseEnergy(amt);
  } else {
    energy = EnergyRules::Use(energy, amt).after;
  }
}

// gender is clamped into the list: with two heroes -1 gives entry 0 and 5 gives entry 1. The
// pointer leads into playerAnims and goes stale when that vector reallocates.
const PlayerAnims* PlayerController::CurrentAnims() const {
  if (playerAnims.empty()) return nullptr;
  return &playerAnims[std::min(static_cast<size_t>(std::max(gender, 0)), playerAnims.size() - 1)];
}

void PlayerController::SetFollowMonOnLoad() {
  GameController* gc = controller();
  const int index = gc ? gc->hooks.saveLoad.getSetting.CallOr(-1, StoreKeys::kFavMon, -1) : -1;
  if (index >= 0) summonFollowMon(index);
}

// The move is cancelled before the placement, so a step under way does not carry the follower off
// from its new place.
void PlayerController::MoveFollowMon() {
  Character* follower = followerMonster.Get();
  if (!follower) return;
  follower->CancelMove();
  follower->gameObject().SetPosition(gameObject().Position());
  if (auto* anim = follower->animator()) anim->SetFacingDirection(GetFacingDirection());
}

void PlayerController::OnStepStarted(engine::Vec2 previousPos, float speed) {
  if (PlayerMovement* pm = movement()) pm->moveGridSquare(true);
  if (Character* follower = followerMonster.Get())
    follower->MoveFreely(previousPos, speed, /*stopShortOfPlayer=*/false);
}

// The lists are assigned once, so a later change of gender needs another call. Sleep, yawn, death
// and sitting frames are not passed on; they are reached through CurrentAnims. SetNewAnimator
// comes after the lists are in place.
void PlayerController::SetHeroSprites() {
  if (playerAnims.empty()) return;
  const size_t index = std::min(static_cast<size_t>(std::max(gender, 0)), playerAnims.size() - 1);
  const PlayerAnims& a = playerAnims[index];
  CharacterAnimator* anim = animator();
  if (!anim) return;
  anim->walkUpSprites = a.walkUp;
  anim->walkDownSprites = a.walkDown;
  anim->walkLeftSprites = a.walkLeft;
  anim->walkRightSprites = a.walkRight;
  anim->surfSprites = a.surf;
  anim->holdSprite = a.hold;
  anim->accessDeviceSprites = a.accessDevice;
  anim->jumpingSprites = a.jump;
  anim->pickupUp = a.pickupUp;
  anim->pickupDown = a.pickupDown;
  anim->pickupLeft = a.pickupLeft;
  anim->pickupRight = a.pickupRight;
  anim->toolUp = a.toolUp;
  anim->toolDown = a.toolDown;
  anim->toolSide = a.toolSide;
  anim->SetNewAnimator(nullptr);
}

void PlayerController::TurnOffMasks() {
  for (auto& mask : masks)
    if (mask) mask->SetActive(false);
}

}  // namespace game

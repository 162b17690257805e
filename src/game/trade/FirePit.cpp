#include "game/trade/FirePit.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"
#include "game/presentation/EmojiPool.h"
#include "game/trade/CookingMenu.h"
#include "game/trade/CookingSpot.h"
#include "game/world/CharacterAnimator.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"
#include "game/world/SeatSlide.h"

namespace game {

namespace {

enum Choice { kCook = 0, kNap = 1, kExtinguish = 2 };

constexpr float kStepBack = 0.4f;     // facing the fire from below, the player steps back first
constexpr float kFrameTime = 0.1f;    // each frame of lying down and getting up
constexpr float kSettle = 1.f;        // lying still before the fire takes the button again
constexpr float kPutOut = 0.5f;       // the water emoji before the fire goes
constexpr float kEmojiSeconds = 1.f;  // as long as the fire's last moment
constexpr int kLieFrames = 4;

}  // namespace

engine::Co FirePit::Interact() {
  return InteractCo(engine::Ref<FirePit>(this));
}

engine::Co FirePit::InteractCo(engine::Ref<FirePit> self) {
  GameController* gc = GameController::Instance;
  PlayerController* p = PlayerController::Instance;
  if (!self || !gc) co_return;
  if (p && p->isLayingDown) {
    self->LayDown();
    co_return;
  }
  engine::CoOf<int> asked = gc->hooks.dialogue.showDialogText(
      "What would you like to do?", {"Cook", "Nap", "Extinguish", "Nevermind"});
  const int choice = (co_await asked).value_or(-1);
  if (!self) co_return;
  if (choice == kCook) {
    engine::Co cook = CookingObj::CookUntilClosedCo();
    co_await cook;
  } else if (choice == kNap) {
    self->LayDown();
  } else if (choice == kExtinguish) {
    engine::Co out = ExtinguishCo(self);
    co_await out;
  }
  co_await engine::WaitFrame();
}

// The water emoji lives on the cooking menu's object, so it outlasts the fire it put out.
engine::Co FirePit::ExtinguishCo(engine::Ref<FirePit> self) {
  if (CookingMenu* menu = CookingMenu::i)
    EmojiPool::On(menu->gameObject())
        .SpawnEmoji(self->gameObject().Position(), kWaterEmoji, kEmojiSeconds);
  co_await engine::WaitRealSeconds(kPutOut);
  if (self) self->engine().Destroy(self->gameObject());
}

void FirePit::LayDown() {
  if (napCo_.IsRunning()) return;
  napCo_ = StartCo(isSleeping ? GetUpCo() : LayDownCo());
}

engine::Co FirePit::LayDownCo() {
  PlayerController* p = PlayerController::Instance;
  if (!p) co_return;
  engine::Ref<PlayerController> player(*p);
  isSleeping = true;
  FreezePlayerWalk(*p, true);
  EnterNapMode();
  SetPlayerSortingLayer(*p, "FrontDecos");
  GameController* gc = GameController::Instance;
  if (gc) gc->hooks.gameWindow.showInteractButton(true);
  // Lying down facing up would put the head in the flames.
  if (p->GetFacingDirection() == FacingDirection::Up) {
    const engine::Vec2 at = p->gameObject().Position();
    co_await SeatSlide(engine::Ref<engine::GameObject>(p->gameObject()), {at.x, at.y - 1.f},
                       kStepBack);
    if (!player) co_return;
  }
  player->isLayingDown = true;
  player->isAsleep = false;
  co_await LieFramesCo(false);
  if (!player) co_return;
  // The button gets the player up again: it aims at this fire while the player lies here.
  player->interactObj = engine::Ref<engine::GameObject>(gameObject());
  co_await engine::WaitRealSeconds(kSettle);
  if (player && isSleeping) player->interactObj = engine::Ref<engine::GameObject>(gameObject());
}

engine::Co FirePit::GetUpCo() {
  PlayerController* p = PlayerController::Instance;
  if (!p) co_return;
  engine::Ref<PlayerController> player(*p);
  isSleeping = false;
  p->isLayingDown = false;
  p->isAsleep = false;
  if (PlayerVitals* v = p->vitals()) v->ShowSleepZs(false);
  co_await LieFramesCo(true);
  if (!player) co_return;
  FreezePlayerWalk(*player, false);
  if (CharacterAnimator* anim = player->animator()) anim->SetFacingDirection(FacingDirection::Down);
  SetPlayerSortingLayer(*player, "Player");
  if (GameController* gc = GameController::Instance) gc->LeaveMode(this);
}

engine::Co FirePit::LieFramesCo(bool gettingUp) {
  PlayerController* p = PlayerController::Instance;
  PlayerVitals* v = p ? p->vitals() : nullptr;
  if (!v) co_return;
  engine::Ref<PlayerVitals> vitals(*v);
  for (int k = 0; k < kLieFrames; ++k) {
    vitals->ShowHeroFrame("sleep", gettingUp ? kLieFrames - 1 - k : k);
    if (!gettingUp && k == kLieFrames - 1) co_return;
    co_await engine::WaitRealSeconds(kFrameTime);
    if (!vitals) co_return;
  }
}

// Lying by the fire holds the world as a bed does; Back gets up as the use button does.
void FirePit::EnterNapMode() {
  GameController* gc = GameController::Instance;
  if (!gc) return;
  engine::Ref<FirePit> self(*this);
  gc->EnterMode(GameState::Dialog, this, [self](const ModeActions& pressed) {
    if (self && pressed.back) self->BackPressed();
  });
}

void FirePit::BackPressed() {
  PlayerController* p = PlayerController::Instance;
  if (!p || !p->isLayingDown || napCo_.IsRunning()) return;
  LayDown();
}

}  // namespace game

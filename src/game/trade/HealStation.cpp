/*
 * Runs the station as one coroutine: the question, the heal, the lights, then the closing message.
 * It holds a Ref to the station and tests it after waiting, because the station can be destroyed
 * meanwhile.
 */
#include "game/trade/HealStation.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"

namespace game {

namespace {

constexpr int kHealYes = 0;
constexpr float kLightTime = 0.15f;
constexpr int kLightRounds = 3;  // the lights run round while the heal sound plays

}  // namespace

engine::Co HealStation::Interact() {
  return InteractCo(engine::Ref<HealStation>(this));
}

engine::Co HealStation::InteractCo(engine::Ref<HealStation> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc) co_return;
  engine::CoOf<int> asked = gc->hooks.dialogue.showDialogText(kAsk, {"Yes", "No"});
  // A dialog that ends without an answer counts as -1, which is not kHealYes, so nothing is
  // healed.
  const int choice = (co_await asked).value_or(-1);
  if (choice != kHealYes || !self) co_return;
  gc->hooks.party.healAll();
  gc->hooks.party.refreshPartySlots();
  gc->hooks.audio.playSound(kHealSound, false);
  engine::Co lights = self->LightsCo();
  co_await lights;
  if (!self) co_return;
  engine::CoOf<int> told = gc->hooks.dialogue.showDialogText(kHealed, {});
  co_await told;
}

engine::Co HealStation::LightsCo() {
  engine::Ref<HealStation> self(*this);
  // Three rounds of three frames make 9 steps of 0.15 seconds, about 1.35 in all, before the
  // station rests on frame 0.
  for (int k = 0; k < kLightRounds * kFrames; ++k) {
    ShowFrame(k % kFrames);
    co_await engine::WaitRealSeconds(kLightTime);
    if (!self) co_return;
  }
  ShowFrame(0);
}

void HealStation::ShowFrame(int frame) {
  if (auto* ren = gameObject().GetComponent<engine::SpriteRenderer>())
    ren->SetSprite(kFrame + std::to_string(frame));
}

}  // namespace game

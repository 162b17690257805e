/*
 * Turns its object about z in two ways: Update adds rotSpeed x frame time while always_ is set,
 * and the InitObject overloads start Rotate, which turns for a limited run and then waits. Both
 * paths store the starting angle in currRot, which OnDisable writes back.
 */
#include "game/presentation/RotateObject.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/ui/UiImage.h"

namespace game {

void RotateObject::OnEnable() {
  if (startOnEnable) InitRotateAlways();
}

void RotateObject::OnDisable() {
  always_ = false;
  gameObject().rotation = currRot;
}

void RotateObject::InitRotateAlways() {
  currRot = gameObject().rotation;
  always_ = true;
}

void RotateObject::Update() {
  if (always_) gameObject().rotation += rotSpeed * engine().time().deltaTime;
}

void RotateObject::InitObject(const std::string& seedSprite) {
  gameObject().SetActive(true);
  if (seedImage) seedImage->sprite = seedSprite;
  StartCo(Rotate());
}

void RotateObject::InitObject() {
  gameObject().SetActive(true);
  StartCo(Rotate());
}

// Turns for the budget, and on until it has turned at least rotAmt.
engine::Co RotateObject::Rotate() {
  currRot = gameObject().rotation;
  // Falls by 0.1 a step from 2.5, so about 25 steps pass before rotAmt decides.
  float budget = kBudget;
  // Without the rotSpeed test a zero speed would never reach a positive rotAmt and the loop would
  // not end.
  do {
    co_await engine::WaitSeconds(kStepTime);
    gameObject().rotation += rotSpeed * engine().time().deltaTime;
    budget -= kBudgetStep;
  } while (budget > 0 ||
           (rotSpeed != 0 && rotAmt > std::fabs(currRot - gameObject().rotation.get())));
  if (snapImageBack) gameObject().rotation = 0.f;
  co_await engine::WaitSeconds(kAfterWait);
  gameObject().SetActive(leaveOnObjectAfter);
}

}  // namespace game

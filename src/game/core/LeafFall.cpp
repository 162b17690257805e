#include "game/core/LeafFall.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {

constexpr float kPunchDegrees = 2;
constexpr float kPunchTime = 3;
constexpr int kVibrato = 10;
constexpr float kElasticity = 1;

}  // namespace

void LeafFall::OnEnable() {
  StartCo(WobbleCo());
  endPos = gameObject().Position().y - engine().random().Range(1.2f, 1.5f);
}

void LeafFall::Update() {
  engine::Vec2 p = gameObject().Position();
  p.y -= kFallPerFrame;
  gameObject().SetPosition(p);
  if (p.y < endPos) gameObject().SetActive(false);
}

void LeafFall::OnDisable() {
  engine().tweens().KillTarget(&gameObject());
}

engine::Co LeafFall::WobbleCo() {
  // One punch after another: punches started over a running one would each settle on a
  // slightly turned start and leave the leaf askew.
  while (gameObject().ActiveInHierarchy()) {
    engine::TweenHandle punch = engine().tweens().PunchRotation(gameObject(), kPunchDegrees,
                                                                kPunchTime, kVibrato, kElasticity);
    co_await punch;
    co_await engine::WaitFrame();
  }
}

}  // namespace game

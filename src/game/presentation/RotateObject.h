#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"

namespace engine {
class UiImage;
}

namespace game {

// Spins its object around z: always while shown (startOnEnable), or for a while on InitObject
// (a seed flying into the ground). Hiding it puts back the turn it had.
class RotateObject : public engine::Component {
 public:
  static constexpr float kBudget = 2.5f;  // of Rotate, lowered by kBudgetStep a step
  static constexpr float kBudgetStep = 0.1f;
  static constexpr float kStepTime = 0.01f;  // scaled seconds between steps
  static constexpr float kAfterWait = 1;

  engine::Ref<engine::UiImage> seedImage;
  float rotSpeed = 0;  // degrees per second
  bool leaveOnObjectAfter = false;
  bool startOnEnable = false;
  bool snapImageBack = false;
  float currRot = 0;
  float rotAmt = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void InitRotateAlways();
  void InitObject(const std::string& seedSprite);
  void InitObject();
  engine::Co Rotate();

 private:
  bool always_ = false;
};

}  // namespace game

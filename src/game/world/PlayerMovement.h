#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/Hook.h"

namespace engine {
class Collider;
class InputAction;
class VelocityBody;
}  // namespace engine

namespace game {

class Character;
class GameController;
class PlayerController;

// Turns keys, the on-screen pad and stick into the player's movement: grid steps (checking
// map exits before a step and step triggers after it) or a velocity in free movement. Counts
// steps for tiredness and night encounters and reads and writes the saved position.
class PlayerMovement : public engine::Component, public engine::TriggerHandler {
 public:
  static constexpr float kTriggerRadius = 0.2f;
  static constexpr float kSeatRadius = 0.4f;
  static constexpr int kStepsPerEnergy = 50;
  static constexpr int kNightSafeSteps = 10;
  static constexpr float kRunEnergyFloor = 30;
  static constexpr float kTiredEnergy = 10;
  static constexpr const char* kSlugishText = "You're feeling slugish...";
  static constexpr const char* kDPadControl = "<OnScreen>/DPad";

  // The free-movement animator's parameters ("moveX", "moveY", "isMoving").
  struct FreeAnim {
    bool enabled = false;
    float moveX = 0;
    float moveY = 0;
    bool isMoving = false;
    float speed = 1;
  };

  engine::Vec2 input;
  int lastDirNum = 0;
  bool wasInGrass = false;
  float timeToMove = 1;
  float timeAddedToMove = 0.2f;
  float prevMoveX = 0, prevMoveY = 0;
  float walkSpeed = 4;
  float currWalkSpeed = 4;
  engine::Vec2 prevPos;
  int stepCounterForEnergy = 0;
  int stepsForNightBattle = 0;
  bool moveButtonsPressed = false;
  bool isGridMovement = true;
  FreeAnim freeAnim;
  engine::Ref<engine::GameObject> freeTrigger;
  std::vector<engine::Ref<engine::Component>> inTriggers;
  engine::Ref<engine::Component> currentlyInTrigger;

  // Step sound (running: the second clip); stop. Unset: silent.
  Hook<void(bool)> playStepSound;
  bool stepSounds = true;  // the player's footstep setting
  Hook<void()> stopStepSound;
  // The build menu's grid square follows the player (isMoving).
  Hook<void(bool)> moveGridSquare;
  // A bed or chair under the player took it (lying down, sitting).
  Hook<bool(engine::Collider&)> seatPlayer;
  // A fallen item under the player is collected.
  Hook<void(engine::Collider&)> collectDrop;
  template <typename V>
  void VisitHooks(V&& v) const {
    v("playStepSound", playStepSound);
    v("stopStepSound", stopStepSound);
    v("moveGridSquare", moveGridSquare);
    v("seatPlayer", seatPlayer);
    v("collectDrop", collectDrop);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Touch platforms: the on-screen pad's presses and releases.
  void Update() override;

  void HandleUpdate();
  void HandleKeys();
  void OnMoveButton(int dir);
  void OnMoveUp(int dir);
  void ShiftPressed(bool heldDown);
  void RunPressed();
  void CancelMove();
  void SetMoveState();
  void OnMoveOver();
  void SetTilePosCentered();
  void SetWalkingAnimSpeed(bool isWalking);
  void SetAnimMoveValue(bool isX, float value);

  // The saved position "x,y". SetPlayerPos returns false (logged, player unmoved) for a
  // record without two numbers.
  bool SetPlayerPos(std::string_view data);
  std::string GetPlayerPosString() const;
  static bool GetSpawnPosFromFloat(std::string_view data, engine::Vec2& out);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  GameController* Controller() const;
  PlayerController* Player() const;
  Character* Char() const;
  bool InWalkState() const;
  void GridUpdate();
  void FreeUpdate();
  void ReadDPad();
  void TryStep();
  void CheckLoaders(engine::Vec2 nextPos);
  // True when a battle started.
  bool CheckWalkedAtNight();
  void FireStepTriggers(std::span<engine::Collider* const> triggers);
  void SetRotationObjects(engine::Vec2 move);
  bool InTriggers(const engine::Component* c) const;

  engine::InputAction* moveAction_ = nullptr;
  engine::InputAction* interactAction_ = nullptr;
  engine::InputAction* runAction_ = nullptr;
  engine::InputAction* joystickAction_ = nullptr;
  std::array<bool, 4> keyHeld_{};  // direction held last frame, Up Down Left Right
  int heldButton_ = -1;            // the direction button held down now, -1 none
  int dPadDir_ = -1;
  int lastRotation_ = -1;
  uint32_t interactSub_ = 0;
  bool lastGrid_ = true;
};

}  // namespace game

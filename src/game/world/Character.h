#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace game {

class CharacterAnimator;
class Ledge;
class PlayerController;

// Grid movement of a walking figure: it stands on tile centres and moves one tile at a time,
// sliding between centres after testing the target tile against the collision layers.
class Character : public engine::Component {
 public:
  using MoveOver = std::function<void()>;

  static constexpr float kPathBox = 0.2f;
  static constexpr float kLedgeRadius = 0.15f;
  static constexpr float kWaterRadius = 0.3f;
  // Further than this (squared) from where its slide left it, a figure was put elsewhere.
  static constexpr float kMovedAwaySqr = 0.01f;
  static constexpr float kMudSlowing = 0.25f;

  float moveSpeed = 5;
  float offSet = 0.5f;
  bool isMoving = false;
  float origMoveSpeed = 5;
  bool isInMud = false;
  bool isRunning = false;
  engine::SeqHandle moveCo;

  // Snaps to the grid and remembers the speed set before it was made.
  void Awake() override;

  CharacterAnimator* animator() const;
  PlayerController* player() const;

  void SetPositionSnapToTile(engine::Vec2 pos);
  void StartMove(engine::Vec2 moveVec, MoveOver onMoveOver = nullptr, bool checkColl = true,
                 bool changeDir = true, float speed = 0);
  // The step itself, for callers that wait for it (not kept in moveCo). Refused (returning
  // at once, onMoveOver not called) while another step of this figure runs.
  engine::Co Move(engine::Vec2 moveVec, MoveOver onMoveOver, bool checkColl, bool changeDir,
                  float speed);
  // stopShortOfPlayer: a figure walking up to the player halts one tile before it when it
  // arrives from the left; the follower walks onto the tile the player leaves instead.
  void MoveFreely(engine::Vec2 targetPos, float speed, bool stopShortOfPlayer = true);
  engine::Co MoveFreelyCo(engine::Vec2 targetPos, float speed, bool stopShortOfPlayer);
  // Stops the held move where the slide brought it; the figure counts as standing again.
  // A ledge jump under way is not stopped.
  void CancelMove();
  void HandleUpdate();
  engine::Co StartMovePatternCo(std::vector<engine::Vec2> moves);
  void SetWalkSpeed();
  // The speed of the player's grid step: the walking speed, slowed in mud (running changes
  // only the walk's animation on the grid).
  float GridStepSpeed() const;
  void LookTowards(engine::Vec2 targetPos);
  bool IsJumping() const { return jumping_; }
  bool IsPathClear(engine::Vec2 targetPos) const;
  Ledge* CheckForLedge(engine::Vec2 targetPos) const;

 private:
  // Marks the figure's running step while a step's sequence lives, however it ends; let go
  // before its onMoveOver, which may start the next step. A step cancelled while its code
  // runs ends later: its guard then leaves a newer step's mark alone.
  class StepGuard {
   public:
    explicit StepGuard(Character& c) : c_(c), id_(++c.lastStep_) { c.runningStep_ = id_; }
    ~StepGuard() { Release(); }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;
    void Release() {
      if (c_.runningStep_ == id_) c_.runningStep_ = 0;
    }

   private:
    Character& c_;
    int id_;
  };

  void EndSlide(float rememberedSpeed);
  engine::Co SlideCo(engine::Vec2 target);
  bool PlayerBlockedByObjectTile(engine::Vec2 targetPos) const;

  float heldMoveSpeed_ = 5;
  bool jumping_ = false;  // the speed to restore when the held move is cut short
  int lastStep_ = 0;
  int runningStep_ = 0;  // 0: no step runs
};

}  // namespace game

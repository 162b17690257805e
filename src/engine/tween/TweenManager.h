#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Engine;
class GameObject;

// Runs the tweens, once a frame after the sequences. A tween reads its start value when it
// starts (after its delay), eases with OutQuad unless told otherwise, and is killed at once
// when its target is destroyed: it never touches a destroyed object. Several tweens may run
// on one target; for the same property the last one stepped wins.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Step();

  // Object tweens: world position unless Local; scale is localScale; rotation in degrees.
  TweenHandle Move(GameObject& object, Vec2 to, float duration);
  TweenHandle MoveX(GameObject& object, float x, float duration);
  TweenHandle MoveY(GameObject& object, float y, float duration);
  TweenHandle MoveLocal(GameObject& object, Vec2 to, float duration);
  TweenHandle MoveLocalX(GameObject& object, float x, float duration);
  TweenHandle MoveLocalY(GameObject& object, float y, float duration);
  // Moves to `to` along `jumps` arcs of the given height.
  TweenHandle Jump(GameObject& object, Vec2 to, float height, int jumps, float duration);
  TweenHandle JumpLocal(GameObject& object, Vec2 to, float height, int jumps, float duration);
  TweenHandle Scale(GameObject& object, Vec2 to, float duration);
  TweenHandle Scale(GameObject& object, float to, float duration);
  TweenHandle ScaleX(GameObject& object, float x, float duration);
  TweenHandle ScaleY(GameObject& object, float y, float duration);
  TweenHandle Rotate(GameObject& object, float degrees, float duration);

  // Swing by `punch` and settle back where it was.
  TweenHandle PunchPosition(GameObject& object, Vec2 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
  TweenHandle PunchScale(GameObject& object, Vec2 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
  TweenHandle PunchRotation(GameObject& object, float degrees, float duration, int vibrato = 10,
                            float elasticity = 1);
  // Shake about the start and settle back where it was.
  TweenHandle ShakePosition(GameObject& object, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
  TweenHandle ShakeRotation(GameObject& object, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

  // Values reached through a getter and a setter: alpha, colours, camera size, volumes,
  // widget positions. With a target the tween dies with it; a null target never dies.
  TweenHandle To(Ref<Object> target, std::function<float()> get, std::function<void(float)> set,
                 float to, float duration);
  TweenHandle To(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                 Vec2 to, float duration);
  TweenHandle To(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set,
                 Color to, float duration);
  TweenHandle Punch(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  TweenHandle Shake(Ref<Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                    float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

  TweenSequence Sequence();

  bool IsRunning(TweenHandle handle) const;
  void Kill(TweenHandle handle, bool complete = false);
  // Kills every tween whose target is `target`; returns how many.
  int KillTarget(const Object* target, bool complete = false);
  void KillAll();
  size_t RunningCount() const;

 private:
  friend class TweenHandle;
  friend class TweenSequence;

  TweenState* Find(TweenHandle handle);
  const TweenState* Find(TweenHandle handle) const;
  TweenHandle HandleOf(const TweenState& tween) const;
  TweenHandle Create(TweenShape shape, TweenProperty property, const Object* target,
                     GameObject* host, float duration);
  TweenHandle PunchTween(GameObject& o, TweenProperty property, TweenValue punch, float d,
                         int vibrato, float elasticity);
  TweenHandle ObjectTween(GameObject& object, TweenProperty property, TweenValue to, float duration,
                          TweenShape shape = TweenShape::Lerp);
  TweenHandle CustomTween(Ref<Object> target, TweenShape shape, TweenValue to, float duration,
                          std::function<void(TweenValue&)> get,
                          std::function<void(const TweenValue&)> set);
  uint32_t IndexOf(const TweenState& tween) const;

  bool TargetGone(const TweenState& tween) const;
  float TotalTime(const TweenState& tween) const;
  void Goto(TweenState& tween, double time);
  void GotoSequence(TweenState& sequence, float localTime, int play);
  void GotoEndOfPlay(TweenState& tween);
  void Capture(TweenState& tween);
  void Apply(TweenState& tween, float progress);
  void Read(TweenState& tween, TweenValue& out);
  void Write(TweenState& tween, const TweenValue& value);
  void Complete(TweenState& tween);
  void Release(TweenState& tween);
  void RunCallback(std::function<void()>& callback);
  void Compact();

  void AddToSequence(TweenSequence& sequence, float at, TweenHandle child);
  void AddCallback(TweenSequence& sequence, std::function<void()> callback);
  void AddInterval(TweenSequence& sequence, float seconds);

  Engine& engine_;
  std::deque<TweenState> slots_;  // a deque keeps slots in place while callbacks add tweens
  std::vector<uint32_t> free_;
  std::vector<uint32_t> running_;  // creation order
  uint32_t nextSeed_ = 1;
  size_t liveCount_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine

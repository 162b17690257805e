#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// What a tween writes to.
enum class TweenProperty : uint8_t {
  Position,
  PositionX,
  PositionY,
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  Scale,
  ScaleX,
  ScaleY,
  Rotation,
  Custom,  // through a getter and setter
  None,    // sequences
};

enum class TweenShape : uint8_t { Lerp, Jump, Punch, Shake, Sequence };

using TweenValue = std::array<float, 4>;

// One entry of a tween sequence's timeline: a tween or a callback at a time.
struct TweenSequenceItem {
  float at = 0;
  uint32_t index = 0;  // the child tween's slot
  uint32_t generation = 0;
  std::function<void()> callback;  // set for callbacks
  bool done = false;               // callback fired / child completed in this play
};

// One pooled tween. The manager reuses slots, so a running set allocates nothing.
struct TweenState {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool alive = false;
  bool listed = false;  // in the manager's run list
  bool started = false;
  bool inSequence = false;  // driven by its sequence, not by the manager
  TweenShape shape = TweenShape::Lerp;
  TweenProperty property = TweenProperty::None;

  bool hasTarget = false;
  const Object* targetId = nullptr;  // for KillTarget; never dereferenced
  Ref<Object> target;
  Ref<GameObject> host;  // the object the target lives on, if any
  bool hasHost = false;
  bool targetIsComponent = false;  // a destroyed component is gone before it is freed

  float duration = 0;
  float delay = 0;
  double elapsed = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool realTime = false;
  bool relative = false;

  TweenValue from{};
  TweenValue to{};  // the end value, or the punch vector
  // Jump: power and count; punch: vibrato and elasticity; shake: strength, vibrato,
  // randomness, fade-out and seed.
  float power = 0;
  int count = 1;
  float elasticity = 1;
  float randomness = 90;
  bool fadeOut = true;
  uint32_t seed = 0;

  std::function<void(TweenValue&)> get;
  std::function<void(const TweenValue&)> set;
  std::function<void()> onComplete;
  // The caller's getter and setter of a tween made from a pair (To, Punch, Shake). Kept in
  // the slot so that get and set above capture only the slot, which fits in a
  // std::function without a heap block: starting a fade allocates nothing.
  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Vec2()> getVec2;
  std::function<void(Vec2)> setVec2;
  std::function<Color()> getColor;
  std::function<void(Color)> setColor;

  // Sequences.
  std::vector<TweenSequenceItem> items;
  float lastStart = 0;
  int lastPlay = 0;
};

}  // namespace engine

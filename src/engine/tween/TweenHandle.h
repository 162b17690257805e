#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

enum class LoopType : uint8_t {
  Restart,  // every play runs from the start value to the end value
  Yoyo,     // every second play runs back
};

// Names one tween or tween sequence. The setters configure it and return the handle, so they
// chain; set them when creating the tween, before it first steps. The handle stays valid
// (reports not running) once the tween is over. `co_await handle` in a Co waits for it.
class TweenHandle {
 public:
  TweenHandle() = default;

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  // complete: jump to the end value and run the on-complete callback first.
  void Kill(bool complete = false) const;

  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetDelay(float seconds) const;
  // count: total plays (1 = once); -1 plays forever.
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  TweenHandle OnComplete(std::function<void()> callback) const;
  // Real (unscaled) time instead of game time.
  TweenHandle SetRealTime(bool realTime = true) const;
  // The end value is added to the start value (read when the tween starts).
  TweenHandle SetRelative(bool relative = true) const;

  bool operator==(const TweenHandle&) const = default;

 private:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}
  TweenManager* manager_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine

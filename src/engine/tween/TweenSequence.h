#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenManager;

// A timeline of tweens and callbacks that plays as one tween. Add tweens right after creating
// and configuring them; from then on the sequence drives them. A child starts (reads its
// start value) when the timeline reaches it, so appended moves chain from where the last
// one ended. handle() gives the sequence's own handle (ease, loops, OnComplete, Kill, await).
class TweenSequence {
 public:
  TweenSequence() = default;

  TweenSequence& Append(TweenHandle tween);            // after everything so far
  TweenSequence& Join(TweenHandle tween);              // with the last appended one
  TweenSequence& Insert(float at, TweenHandle tween);  // at a time from the start
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);

  TweenHandle handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }
  float Duration() const;

 private:
  friend class TweenManager;
  TweenSequence(TweenManager* manager, TweenHandle handle) : manager_(manager), handle_(handle) {}
  TweenManager* manager_ = nullptr;
  TweenHandle handle_;
};

}  // namespace engine

#pragma once

#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"
#include "engine/seq/WaitCondition.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// The simple waits of a sequence. A wait of N seconds ends in the first frame in which the
// time added up since the frame it began reaches N; every timed or frame wait yields at
// least one frame. End-of-frame waits resume after rendering in the same frame.
class Wait {
 public:
  static Wait Frame() { return Wait(WaitKind::Frame, 0); }
  static Wait Seconds(float s) { return Wait(WaitKind::ScaledTime, s); }
  static Wait RealSeconds(float s) { return Wait(WaitKind::RealTime, s); }
  static Wait EndOfFrame() { return Wait(WaitKind::EndOfFrame, 0); }

  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> leaf) const {
    Suspend(leaf.promise().task, leaf);
  }
  void await_resume() const noexcept {}

 private:
  void Suspend(SeqTask* task, std::coroutine_handle<> leaf) const;
  Wait(WaitKind kind, float seconds) : kind_(kind), seconds_(seconds) {}
  WaitKind kind_;
  float seconds_;
};

inline Wait WaitFrame() {
  return Wait::Frame();
}
// Scaled game time (Time::deltaTime): slows and stops with timeScale.
inline Wait WaitSeconds(float seconds) {
  return Wait::Seconds(seconds);
}
// Real time (Time::unscaledDeltaTime): typing, cutscene pauses, interface waits.
inline Wait WaitRealSeconds(float seconds) {
  return Wait::RealSeconds(seconds);
}
inline Wait WaitEndOfFrame() {
  return Wait::EndOfFrame();
}

template <typename Fn>
WaitCondition<Fn> WaitUntil(Fn fn) {
  return WaitCondition<Fn>(std::move(fn), true);
}
template <typename Fn>
WaitCondition<Fn> WaitWhile(Fn fn) {
  return WaitCondition<Fn>(std::move(fn), false);
}

// Ends when the handle's tween or sequence is no longer running (completed, killed, stopped).
template <typename H>
struct HandleEnded {
  H handle;
  bool operator()() const { return !handle.IsRunning(); }
};
inline WaitCondition<HandleEnded<TweenHandle>> WaitFor(TweenHandle tween) {
  return WaitUntil(HandleEnded<TweenHandle>{tween});
}
inline WaitCondition<HandleEnded<SeqHandle>> WaitFor(SeqHandle sequence) {
  return WaitUntil(HandleEnded<SeqHandle>{sequence});
}
inline WaitCondition<HandleEnded<TweenHandle>> operator co_await(TweenHandle tween) {
  return WaitFor(tween);
}
inline WaitCondition<HandleEnded<SeqHandle>> operator co_await(SeqHandle sequence) {
  return WaitFor(sequence);
}

}  // namespace engine

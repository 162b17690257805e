#pragma once

#include "engine/seq/Co.h"
#include "engine/seq/SeqTask.h"

namespace engine {

// Registers a suspended sequence of that task with its scheduler (defined in Wait.cpp).
void BeginWait(SeqTask* task, std::coroutine_handle<> leaf, const WaitState& wait);

// Waits until fn() gives `until` (true for WaitUntil, false for WaitWhile). Already met:
// passes at once without yielding. fn is kept by value inside the awaiter, in the frame.
template <typename Fn>
class WaitCondition {
 public:
  WaitCondition(Fn fn, bool until) : fn_(std::move(fn)), until_(until) {}

  bool await_ready() const { return Met(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> leaf) const {
    WaitState w;
    w.kind = WaitKind::Condition;
    w.test = &Test;
    w.context = this;
    BeginWait(leaf.promise().task, leaf, w);
  }
  void await_resume() const noexcept {}

 private:
  bool Met() const { return static_cast<bool>(fn_()) == until_; }
  static bool Test(const void* self) { return static_cast<const WaitCondition*>(self)->Met(); }

  mutable Fn fn_;
  bool until_;
};

}  // namespace engine

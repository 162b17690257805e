#pragma once

#include <coroutine>
#include <utility>

#include "engine/seq/FramePool.h"

namespace engine {

struct SeqTask;

// What every sequence frame carries, valued or not: the task it runs in (the top-level
// sequence that owns the chain), the sequence awaiting it, and a pooled frame.
struct CoPromiseBase {
  SeqTask* task = nullptr;
  std::coroutine_handle<> continuation;  // the sequence awaiting this one, if any

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept {
      std::coroutine_handle<> parent = done.promise().continuation;
      return parent ? parent : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept;

  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Free(frame, size);
  }
};

// Runs a child sequence inside its parent's task, at once, up to the child's first wait; the
// parent resumes when the child ends.
template <typename Child>
struct ChildAwaiterBase {
  std::coroutine_handle<Child> child;
  bool await_ready() const noexcept { return !child || child.done(); }
  template <typename Parent>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Parent> parent) noexcept {
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
  }
};

// A timed sequence: a coroutine that runs across frames and waits with co_await.
//
//   Co BlinkCo(Ref<GameObject> lamp, int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await WaitSeconds(0.5f);
//       if (!lamp) co_return;
//       lamp->SetActive(!lamp->activeSelf());
//     }
//   }
//   StartCo(BlinkCo(Ref<GameObject>(lamp), 3));
//
// Rules:
// - A Co does nothing until it is started (Component::StartCo, Scheduler::Start) or awaited
//   by another Co; then it runs at once up to its first wait.
// - Take parameters by value: the frame outlives the caller's locals. Reach other objects
//   through Ref<T>, which knows when its object is gone.
// - g++ 12 miscompiles a co_await inside an expression that also builds a capturing lambda:
//   objects captured by value are destroyed twice (a double free). Build the lambda in its
//   own statement, then await:
//       auto done = [name, this] { return Find(name) != nullptr; };
//       co_await WaitUntil(done);
//   never: co_await WaitUntil([name, this] { return Find(name) != nullptr; });
// - An exception that escapes a Co ends that Co alone and goes to the log; a parent awaiting
//   it resumes as if it had ended.
// - A sequence that produces a value is a CoOf<T> (CoOf.h).
class [[nodiscard]] Co {
 public:
  struct promise_type : CoPromiseBase {
    Co get_return_object() noexcept {
      return Co(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    void return_void() const noexcept {}
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct ChildAwaiter : ChildAwaiterBase<promise_type> {
    void await_resume() const noexcept {}
  };

  Co() = default;
  Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Co& operator=(Co&& other) noexcept;
  Co(const Co&) = delete;
  Co& operator=(const Co&) = delete;
  ~Co();

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the frame to a new owner (the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

  ChildAwaiter operator co_await() const& noexcept { return {{handle_}}; }
  ChildAwaiter operator co_await() const&& noexcept { return {{handle_}}; }

 private:
  explicit Co(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine

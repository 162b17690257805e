#pragma once

#include <optional>
#include <utility>

#include "engine/seq/Co.h"

namespace engine {

// A timed sequence that produces a value: co_return it, and the sequence awaiting it gets it
// from co_await as a std::optional<T>.
//
//   CoOf<int> AskCo(std::string question) {
//     co_await WaitRealSeconds(1);
//     co_return 2;
//   }
//   std::optional<int> answer = co_await AskCo("Which one?");
//
// The optional is empty when there was nothing to run (an empty CoOf, as an unplugged hook
// gives), when the sequence ended by an exception (logged, as for any Co) or without a value;
// callers say which value stands in (`.value_or(kCancel)`). A CoOf runs only when awaited,
// inside its parent's task: stopping the parent stops it, and its frame is pooled like any
// sequence frame. The rules of Co apply.
template <typename T>
class [[nodiscard]] CoOf {
 public:
  struct promise_type : CoPromiseBase {
    std::optional<T> value;

    CoOf get_return_object() noexcept {
      return CoOf(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    // A value, or an optional that may be empty (std::nullopt: no value to give).
    void return_value(std::optional<T> result) { value = std::move(result); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct ValueAwaiter : ChildAwaiterBase<promise_type> {
    std::optional<T> await_resume() {
      if (!this->child) return std::nullopt;
      return std::move(this->child.promise().value);
    }
  };

  CoOf() = default;
  CoOf(CoOf&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  CoOf& operator=(CoOf&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  CoOf(const CoOf&) = delete;
  CoOf& operator=(const CoOf&) = delete;
  ~CoOf() {
    if (handle_) handle_.destroy();
  }

  bool Valid() const { return static_cast<bool>(handle_); }

  ValueAwaiter operator co_await() const& noexcept { return {{handle_}}; }
  ValueAwaiter operator co_await() const&& noexcept { return {{handle_}}; }

 private:
  explicit CoOf(Handle h) : handle_(h) {}
  Handle handle_;
};

}  // namespace engine

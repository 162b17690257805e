#pragma once

#include <functional>
#include <utility>

namespace game {

template <typename Signature>
class Hook;

// A call into a part of the game that may not be wired yet: unset, it does nothing and
// gives the neutral value of its result (false, 0, empty text, an empty sequence).
template <typename R, typename... Args>
class Hook<R(Args...)> {
 public:
  Hook() = default;
  template <typename Fn>
  Hook(Fn fn) : fn_(std::move(fn)) {}
  template <typename Fn>
  Hook& operator=(Fn fn) {
    fn_ = std::move(fn);
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }
  R operator()(Args... args) const {
    if (!fn_) return R();
    return fn_(std::forward<Args>(args)...);
  }
  // For the few calls whose neutral result would switch a feature off for good.
  template <typename Fallback>
  R CallOr(Fallback fallback, Args... args) const {
    if (!fn_) return fallback;
    return fn_(std::forward<Args>(args)...);
  }
  void Reset() { fn_ = nullptr; }

 private:
  std::function<R(Args...)> fn_;
};

}  // namespace game

#pragma once

#include "engine/core/Vec2.h"

namespace engine {

namespace tracked_detail {

// Where the value lives; a Vec2 also shows its axes for reading (o.localPosition.x), while
// writes go through the whole value so none is missed.
template <typename T>
class Store {
 protected:
  explicit Store(T v) : value_(v) {}
  T value_;
};

template <>
class Store<Vec2> {
 protected:
  explicit Store(Vec2 v) : value_(v) {}
  Vec2 value_;

 public:
  const float& x = value_.x;
  const float& y = value_.y;
};

}  // namespace tracked_detail

// A field whose writes tell its owner (Owner::NoteChange), so the indexes over the scene
// refresh only what changed. Reads convert to the value; writing an equal value is no change.
template <typename T, typename Owner>
class Tracked : public tracked_detail::Store<T> {
  using Base = tracked_detail::Store<T>;

 public:
  explicit Tracked(Owner* owner, T value = T{}) : Base(value), owner_(owner) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked& other) { return *this = other.value_; }

  Tracked& operator=(const T& v) {
    if (!(this->value_ == v)) {
      this->value_ = v;
      owner_->NoteChange();
    }
    return *this;
  }
  Tracked& operator+=(const T& v) { return *this = this->value_ + v; }
  Tracked& operator-=(const T& v) { return *this = this->value_ - v; }

  operator const T&() const { return this->value_; }
  const T& get() const { return this->value_; }

 private:
  Owner* owner_;
};

}  // namespace engine

#include "game/zephlets/ZephletHandle.h"

#include <type_traits>

#include "game/zephlets/Zephlet.h"

namespace game {

// A list that grows copies its members when moving them may throw, and the copies have no
// handles.
static_assert(std::is_nothrow_move_constructible_v<Zephlet>);

ZephletHandle::ZephletHandle(Zephlet* mon) {
  Attach(mon);
}

ZephletHandle::ZephletHandle(const ZephletHandle& other) {
  Attach(other.anchor_);
}

ZephletHandle& ZephletHandle::operator=(const ZephletHandle& other) {
  if (this != &other && anchor_ != other.anchor_) {
    Reset();
    Attach(other.anchor_);
  }
  return *this;
}

// The anchor is the monster's base: only a Zephlet ever has one.
Zephlet* ZephletHandle::Get() const {
  return anchor_ ? static_cast<Zephlet*>(anchor_) : nullptr;
}

void ZephletHandle::Reset() {
  if (!anchor_) return;
  if (prev_) {
    prev_->next_ = next_;
  } else {
    anchor_->first_ = next_;
  }
  if (next_) next_->prev_ = prev_;
  anchor_ = nullptr;
  prev_ = next_ = nullptr;
}

void ZephletHandle::Attach(ZephletAnchor* anchor) {
  if (!anchor) return;
  anchor_ = anchor;
  next_ = anchor->first_;
  if (next_) next_->prev_ = this;
  anchor->first_ = this;
}

}  // namespace game

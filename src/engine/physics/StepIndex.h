#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

class Collider;
class GameObject;

// The colliders as they stand at the start of the physics step, sorted by the left edge of
// their bounds, so the step's many tests (every body and every reporter against the world)
// look only at colliders nearby. Valid only while no other code runs: queries made by the
// game never use it. Kept from frame to frame, so a scene that barely moves re-sorts cheaply.
class StepIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // Brings every entry up to date with the registered colliders.
  void Build(std::span<Collider* const> colliders);
  // After the step moved an object: its colliders and those of its children.
  void Refresh(const GameObject& moved);
  // A collider going away must leave the index at once.
  void Remove(Collider& c);

  // Calls fn(collider, objectPosition) for each shown collider whose bounds may meet
  // [lo, hi], plus every collider without bounds (tile layers).
  template <typename Fn>
  void ForEachNear(Vec2 lo, Vec2 hi, Fn&& fn) const {
    for (size_t k = 0; k < unbounded_.size(); ++k) fn(*unbounded_[k], unboundedPos_[k]);
    size_t i = FirstFrom(lo.x - maxWidth_);
    for (; i < entries_.size() && entries_[i].lo.x < hi.x; ++i) {
      const Entry& e = entries_[i];
      if (e.c && e.shown && e.hi.x > lo.x && e.lo.y < hi.y && e.hi.y > lo.y) fn(*e.c, e.pos);
    }
  }

 private:
  struct Entry {
    Collider* c = nullptr;
    bool shown = false;
    Vec2 pos, lo, hi;
  };

  void Update(Entry& e);
  void SortAll();
  void SettleEntry(size_t i);
  size_t FirstFrom(float x) const;
  void RefreshTree(const GameObject& o);

  std::vector<Entry> entries_;
  std::vector<Collider*> unbounded_;
  std::vector<Vec2> unboundedPos_;
  float maxWidth_ = 0;
};

}  // namespace engine

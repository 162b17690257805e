#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/CellHash.h"

namespace engine {

// Values with a bounding box, found by the boxes near a query: each value sits in one cell of
// the finest of a few grids whose cells are at least as wide as its box (anchored at the
// box's low corner), so a query looks at a handful of cells per grid. Boxes too large for
// the coarsest grid, or not finite, are kept in a list that every query sees. Candidates
// come in no particular order and may not meet the query: callers test them exactly.
template <typename T>
class BoxIndex {
 public:
  struct Handle {
    int level = -1;  // -1: not stored; kLevels: in the wide list
    int id = -1;
    bool stored() const { return level >= 0; }
  };

  explicit BoxIndex(float finestCell) {
    float cell = finestCell;
    for (auto& g : grids_) {
      g = CellHash<Item>(cell);
      cell *= kStep;
    }
  }

  Handle Insert(const T& value, Vec2 lo, Vec2 hi) {
    int level = LevelOf(lo, hi);
    if (level < kLevels)
      return {level, grids_[static_cast<size_t>(level)].Insert({value, lo, hi, true}, lo)};
    int id;
    if (!wideFree_.empty()) {
      id = wideFree_.back();
      wideFree_.pop_back();
    } else {
      id = static_cast<int>(wide_.size());
      wide_.emplace_back();
      wideFree_.reserve(wide_.capacity());  // so that Remove never allocates
    }
    wide_[static_cast<size_t>(id)] = {value, lo, hi, true};
    return {kLevels, id};
  }

  // The value's box changed; the handle may change with it.
  void Update(Handle& h, Vec2 lo, Vec2 hi) {
    if (!h.stored()) return;
    int level = LevelOf(lo, hi);
    if (level == h.level) {
      Item& item = ItemAt(h);
      item.lo = lo;
      item.hi = hi;
      if (level < kLevels) grids_[static_cast<size_t>(level)].Move(h.id, lo);
      return;
    }
    T value = ItemAt(h).value;
    Remove(h);
    h = Insert(value, lo, hi);
  }

  void Remove(Handle& h) {
    if (h.level == kLevels) {
      wide_[static_cast<size_t>(h.id)].used = false;
      wideFree_.push_back(h.id);
    } else if (h.stored()) {
      grids_[static_cast<size_t>(h.level)].Remove(h.id);
    }
    h = {};
  }

  // Calls fn(value) for each value whose box may meet [lo, hi] (boxes that touch count).
  template <typename Fn>
  void ForEachNear(Vec2 lo, Vec2 hi, Fn&& fn) {
    auto test = [&](Item& item) {
      if (item.hi.x >= lo.x && item.lo.x <= hi.x && item.hi.y >= lo.y && item.lo.y <= hi.y)
        fn(item.value);
    };
    for (Item& item : wide_)
      if (item.used) fn(item.value);
    for (auto& g : grids_) {
      if (g.size() == 0) continue;
      float c = g.cellSize();
      g.ForEachIn({lo.x - c, lo.y - c}, hi, test);
    }
  }

 private:
  static constexpr int kLevels = 3;
  static constexpr float kStep = 4;

  struct Item {
    T value{};
    Vec2 lo, hi;
    bool used = false;
  };

  int LevelOf(Vec2 lo, Vec2 hi) const {
    float size = std::max(hi.x - lo.x, hi.y - lo.y);
    if (!std::isfinite(size) || !CellHash<Item>::Binnable(lo) || !CellHash<Item>::Binnable(hi))
      return kLevels;
    for (int l = 0; l < kLevels; ++l)
      if (size <= grids_[static_cast<size_t>(l)].cellSize()) return l;
    return kLevels;
  }

  Item& ItemAt(const Handle& h) {
    return h.level == kLevels ? wide_[static_cast<size_t>(h.id)]
                              : grids_[static_cast<size_t>(h.level)].At(h.id);
  }

  std::array<CellHash<Item>, kLevels> grids_{CellHash<Item>(1), CellHash<Item>(1),
                                             CellHash<Item>(1)};
  std::vector<Item> wide_;
  std::vector<int> wideFree_;
};

}  // namespace engine

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// Values binned by square cells of the plane: each value sits in the one cell of its anchor
// point, and a query visits the cells a rectangle touches. Cells hash into a table of linked
// lists, so the plane has no edge and moving a value never allocates; the table grows (and
// allocates) only as values are added.
template <typename T>
class CellHash {
 public:
  static constexpr int kNone = -1;
  // Anchors farther out than this are not binned (the caller keeps such values elsewhere).
  static constexpr float kReach = 1e8f;

  explicit CellHash(float cellSize) : cell_(cellSize), heads_(kFirstBuckets, kNone) {}

  float cellSize() const { return cell_; }
  size_t size() const { return count_; }
  static bool Binnable(Vec2 p) { return std::abs(p.x) < kReach && std::abs(p.y) < kReach; }

  // The anchor must be Binnable. Returns the value's handle.
  int Insert(const T& value, Vec2 anchor) {
    int id;
    if (!free_.empty()) {
      id = free_.back();
      free_.pop_back();
    } else {
      id = static_cast<int>(entries_.size());
      entries_.emplace_back();
      free_.reserve(entries_.capacity());  // so that Remove never allocates
    }
    Entry& e = entries_[static_cast<size_t>(id)];
    e.value = value;
    e.used = true;
    Link(id, CellOf(anchor.x), CellOf(anchor.y));
    if (++count_ > heads_.size()) Grow();
    return id;
  }

  // The value, to change in place (its anchor stays).
  T& At(int id) { return entries_[static_cast<size_t>(id)].value; }

  void Move(int id, Vec2 anchor) {
    Entry& e = entries_[static_cast<size_t>(id)];
    int cx = CellOf(anchor.x), cy = CellOf(anchor.y);
    if (cx == e.cx && cy == e.cy) return;
    Unlink(id);
    Link(id, cx, cy);
  }

  void Remove(int id) {
    Unlink(id);
    entries_[static_cast<size_t>(id)].used = false;
    free_.push_back(id);
    --count_;
  }

  // Calls fn(T&) once for every value anchored in a cell that [lo, hi] touches.
  template <typename Fn>
  void ForEachIn(Vec2 lo, Vec2 hi, Fn&& fn) {
    if (!(lo.x <= hi.x && lo.y <= hi.y) || count_ == 0) return;  // also not-a-number
    int64_t x0 = ClampedCell(lo.x), x1 = ClampedCell(hi.x);
    int64_t y0 = ClampedCell(lo.y), y1 = ClampedCell(hi.y);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<int64_t>(heads_.size())) {
      // More cells than lists: every value once, by its cell.
      for (Entry& e : entries_) {
        if (e.used && e.cx >= x0 && e.cx <= x1 && e.cy >= y0 && e.cy <= y1) fn(e.value);
      }
      return;
    }
    for (int64_t cy = y0; cy <= y1; ++cy) {
      for (int64_t cx = x0; cx <= x1; ++cx) {
        int x = static_cast<int>(cx), y = static_cast<int>(cy);
        for (int id = heads_[Bucket(x, y)]; id != kNone;) {
          Entry& e = entries_[static_cast<size_t>(id)];
          if (e.cx == x && e.cy == y) fn(e.value);
          id = e.next;
        }
      }
    }
  }

 private:
  static constexpr size_t kFirstBuckets = 64;  // a power of two

  struct Entry {
    T value{};
    int cx = 0, cy = 0;
    int prev = kNone, next = kNone;
    bool used = false;
  };

  int CellOf(float v) const { return static_cast<int>(std::floor(v / cell_)); }
  int64_t ClampedCell(float v) const {
    float c = std::floor(v / cell_);
    float limit = kReach / cell_ + 1;
    return static_cast<int64_t>(std::clamp(c, -limit, limit));
  }
  size_t Bucket(int x, int y) const {
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
    return (h ^ (h >> 15)) & (heads_.size() - 1);
  }

  void Link(int id, int cx, int cy) {
    Entry& e = entries_[static_cast<size_t>(id)];
    e.cx = cx;
    e.cy = cy;
    int& head = heads_[Bucket(cx, cy)];
    e.prev = kNone;
    e.next = head;
    if (head != kNone) entries_[static_cast<size_t>(head)].prev = id;
    head = id;
  }

  void Unlink(int id) {
    Entry& e = entries_[static_cast<size_t>(id)];
    if (e.prev != kNone) {
      entries_[static_cast<size_t>(e.prev)].next = e.next;
    } else {
      heads_[Bucket(e.cx, e.cy)] = e.next;
    }
    if (e.next != kNone) entries_[static_cast<size_t>(e.next)].prev = e.prev;
    e.prev = e.next = kNone;
  }

  void Grow() {
    heads_.assign(heads_.size() * 2, kNone);
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].used) Link(static_cast<int>(i), entries_[i].cx, entries_[i].cy);
    }
  }

  float cell_;
  std::vector<Entry> entries_;
  std::vector<int> free_;
  std::vector<int> heads_;
  size_t count_ = 0;
};

}  // namespace engine

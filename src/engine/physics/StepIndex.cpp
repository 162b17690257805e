/*
 * Keeps colliders sorted by the left edge of their bounds, so that a range lookup can begin with a
 * binary search and stop at the first entry too far right. Build refreshes and sorts everything;
 * Refresh then repairs the order after single objects move, and Remove blanks an entry in place.
 * Each entry's collider holds its slot number in stepIndex_, so code that moves entries must
 * rewrite it.
 */
#include "engine/physics/StepIndex.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Past this many new entries a full sort beats settling them one by one.
constexpr size_t kFullSortAbove = 64;

}  // namespace

void StepIndex::Update(Entry& e) {
  Shape s;
  // WorldShape runs only for a visible collider. A hidden one keeps its old bounds, and so its
  // place in the order, while lookups skip it by the shown flag.
  e.shown = e.c->Visible(e.pos) && e.c->WorldShape(e.pos, s);
  if (!e.shown) return;
  Vec2 ext = s.Extents();
  e.lo = s.center - ext;
  e.hi = s.center + ext;
  // Lookups start this far left of their range: with a widest collider of 3 and a range from x =
  // 10, entries starting before 7 cannot reach it. It only grows until Build resets it.
  maxWidth_ = std::max(maxWidth_, e.hi.x - e.lo.x);
}

void StepIndex::Build(std::span<Collider* const> colliders) {
  // Erasing shifts the slots, so every stepIndex_ is stale from here until the numbering at the
  // end of Build.
  std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
  maxWidth_ = 0;
  for (Entry& e : entries_) Update(e);
  size_t known = entries_.size();
  unbounded_.clear();
  unboundedPos_.clear();
  for (Collider* c : colliders) {
    if (!c) continue;
    Vec2 pos;
    if (!c->HasBounds()) {  // no bounds of its own: always a candidate when shown
      if (c->Visible(pos)) {
        unbounded_.push_back(c);
        unboundedPos_.push_back(pos);
      }
      continue;
    }
    // Any value but kNone means the collider already has an entry. New ones are numbered only
    // after sorting, so the span must not list a collider twice.
    if (c->stepIndex_ != kNone) continue;
    Entry fresh;
    fresh.c = c;
    entries_.push_back(fresh);
    Update(entries_.back());
  }
  if (entries_.size() - known > kFullSortAbove) {
    SortAll();
    return;
  }
  // Nearly sorted from the last frame: insertion sort is linear.
  for (size_t i = 1; i < entries_.size(); ++i) {
    Entry e = entries_[i];
    size_t j = i;
    for (; j > 0 && entries_[j - 1].lo.x > e.lo.x; --j) entries_[j] = entries_[j - 1];
    entries_[j] = e;
  }
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].c->stepIndex_ = i;
}

void StepIndex::SortAll() {
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.lo.x < b.lo.x; });
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].c->stepIndex_ = i;
}

void StepIndex::Remove(Collider& c) {
  if (c.stepIndex_ == kNone) return;
  // The slot is blanked, not erased, so other colliders' slot numbers stay right and the order
  // holds. The next Build drops it.
  if (c.stepIndex_ < entries_.size() && entries_[c.stepIndex_].c == &c)
    entries_[c.stepIndex_].c = nullptr;
  c.stepIndex_ = kNone;
}

// Moves entry i to its sorted place after its bounds changed.
void StepIndex::SettleEntry(size_t i) {
  auto swap = [&](size_t a, size_t b) {
    std::swap(entries_[a], entries_[b]);
    // Blanked entries still take part in the order but have no collider to renumber.
    if (entries_[a].c) entries_[a].c->stepIndex_ = a;
    if (entries_[b].c) entries_[b].c->stepIndex_ = b;
  };
  // Needs all other entries to be in order already; then at most one of the two loops moves
  // anything.
  while (i > 0 && entries_[i - 1].lo.x > entries_[i].lo.x) {
    swap(i - 1, i);
    --i;
  }
  while (i + 1 < entries_.size() && entries_[i + 1].lo.x < entries_[i].lo.x) {
    swap(i, i + 1);
    ++i;
  }
}

void StepIndex::RefreshTree(const GameObject& o) {
  for (auto& comp : o.components()) {
    auto* c = dynamic_cast<Collider*>(comp.get());
    if (!c) continue;
    if (c->stepIndex_ != kNone && c->stepIndex_ < entries_.size()) {
      Update(entries_[c->stepIndex_]);
      SettleEntry(c->stepIndex_);
    }
    // Colliders without bounds have no sorted entry, so only their stored position is read again.
    for (size_t k = 0; k < unbounded_.size(); ++k)
      if (unbounded_[k] == c) c->Visible(unboundedPos_[k]);
  }
  for (auto& child : o.children()) RefreshTree(*child);
}

void StepIndex::Refresh(const GameObject& moved) {
  RefreshTree(moved);
}

size_t StepIndex::FirstFrom(float x) const {
  // Gives entries_.size() when every left edge lies below x, which ends the caller's loop at once.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), x,
                             [](const Entry& e, float v) { return e.lo.x < v; });
  return static_cast<size_t>(it - entries_.begin());
}

}  // namespace engine

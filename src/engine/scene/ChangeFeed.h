#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// The objects that changed where they are or how they take part (position, scale, turn,
// layer, parent, shown state, a collider's shape), for the indexes that refresh lazily: each
// reader takes the objects noted since its last take, each at most once. A change to an
// object moves its children too; readers walk the subtree of what they take.
class ChangeFeed {
 public:
  static constexpr int kMaxReaders = 4;
  // A reader that falls this far behind (one that never takes) stops listing and is told
  // to look at everything instead, so the lists stay bounded.
  static constexpr size_t kMaxPending = size_t{1} << 16;

  // A reader's slot; -1 when all are taken.
  int AddReader();

  void Note(GameObject& object);
  bool Pending(int reader) const {
    return reader >= 0 && (!lists_[static_cast<size_t>(reader)].empty() ||
                           overflowed_[static_cast<size_t>(reader)]);
  }

  // Goes up whenever objects are added, removed, re-parented or re-ordered among their
  // siblings, so an index that keeps things in tree order knows when to sort again.
  uint64_t structure() const { return structure_; }
  void NoteStructure() { ++structure_; }

  // Calls fn(GameObject&) for each object noted for this reader since its last take (gone
  // objects are skipped), then forgets them; returns false instead when the reader fell too
  // far behind and must refresh everything.
  template <typename Fn>
  bool Take(int reader, Fn&& fn);

 private:
  static uint8_t Bit(int reader) { return static_cast<uint8_t>(1u << reader); }
  static uint8_t& PendingBits(GameObject& o);
  void Overflow(int reader);

  int readers_ = 0;
  uint64_t structure_ = 0;
  std::array<std::vector<Ref<GameObject>>, kMaxReaders> lists_;
  std::array<bool, kMaxReaders> overflowed_{};
};

template <typename Fn>
bool ChangeFeed::Take(int reader, Fn&& fn) {
  if (reader < 0) return true;
  auto& list = lists_[static_cast<size_t>(reader)];
  if (overflowed_[static_cast<size_t>(reader)]) {
    overflowed_[static_cast<size_t>(reader)] = false;
    return false;
  }
  // By index: what fn may note on the way is taken in this pass too.
  for (size_t i = 0; i < list.size(); ++i) {
    GameObject* o = list[i].Get();
    if (!o) continue;
    PendingBits(*o) &= static_cast<uint8_t>(~Bit(reader));
    fn(*o);
  }
  list.clear();
  return true;
}

}  // namespace engine

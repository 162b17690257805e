/*
 * Keeps a list of changed objects per reader, and a bit in each object for every list it waits in,
 * so noting it again before Take adds nothing.
 */
#include "engine/scene/ChangeFeed.h"

#include "engine/scene/GameObject.h"

namespace engine {

int ChangeFeed::AddReader() {
  return readers_ < kMaxReaders ? readers_++ : -1;
}

uint8_t& ChangeFeed::PendingBits(GameObject& o) {
  return o.feedBits_;
}

void ChangeFeed::Note(GameObject& object) {
  uint8_t& bits = PendingBits(object);
  for (int r = 0; r < readers_; ++r) {
    if ((bits & Bit(r)) || overflowed_[static_cast<size_t>(r)]) continue;
    auto& list = lists_[static_cast<size_t>(r)];
    if (list.size() >= kMaxPending) {
      Overflow(r);
      continue;
    }
    bits |= Bit(r);
    list.emplace_back(&object);
  }
}

void ChangeFeed::Overflow(int reader) {
  auto& list = lists_[static_cast<size_t>(reader)];
  for (Ref<GameObject>& ref : list) {
    // A bit left set here would make Note skip this object for this reader even after Take has
    // reset the overflow.
    if (GameObject* o = ref.Get()) PendingBits(*o) &= static_cast<uint8_t>(~Bit(reader));
  }
  list.clear();
  overflowed_[static_cast<size_t>(reader)] = true;
}

}  // namespace engine

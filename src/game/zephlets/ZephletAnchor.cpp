/*
 * Keeps the chain of handles tied to the right monster: a move hands the whole chain over, while
 * assignment, clearing and destruction detach the handles first hung here so that they read null.
 */
#include "game/zephlets/ZephletAnchor.h"

#include "game/zephlets/ZephletHandle.h"

namespace game {

ZephletAnchor::ZephletAnchor(ZephletAnchor&& other) noexcept {
  TakeHandles(other);
}

ZephletAnchor& ZephletAnchor::operator=(const ZephletAnchor& other) noexcept {
  if (this != &other) ClearHandles();
  return *this;
}

ZephletAnchor& ZephletAnchor::operator=(ZephletAnchor&& other) noexcept {
  if (this != &other) {
    ClearHandles();
    TakeHandles(other);
  }
  return *this;
}

ZephletAnchor::~ZephletAnchor() {
  ClearHandles();
}

void ZephletAnchor::ClearHandles() {
  ZephletHandle* h = first_;
  first_ = nullptr;
  while (h) {
    // Read before the links are wiped, or the rest of the chain would be lost.
    ZephletHandle* next = h->next_;
    h->anchor_ = nullptr;
    h->prev_ = h->next_ = nullptr;
    h = next;
  }
}

// Overwrites first_ without detaching what hung there, so move assignment clears first.
void ZephletAnchor::TakeHandles(ZephletAnchor& from) {
  first_ = from.first_;
  from.first_ = nullptr;
  for (ZephletHandle* h = first_; h; h = h->next_) h->anchor_ = this;
}

}  // namespace game

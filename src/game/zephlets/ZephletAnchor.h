#pragma once

namespace game {

class ZephletHandle;

// What a monster's handles hang from. The lists that own monsters move them (a list growing,
// an erase shifting the rest down, a swap): a moved monster takes its handles along, and a
// monster destroyed or overwritten by another clears them, so a handle reads its own monster
// or null, never another one. Handles form a list through themselves: nothing is allocated.
class ZephletAnchor {
 protected:
  ZephletAnchor() = default;
  // A copy is another monster: it starts with no handles.
  ZephletAnchor(const ZephletAnchor&) noexcept {}
  ZephletAnchor(ZephletAnchor&& other) noexcept;
  ZephletAnchor& operator=(const ZephletAnchor& other) noexcept;
  ZephletAnchor& operator=(ZephletAnchor&& other) noexcept;
  ~ZephletAnchor();
  // A monster made over in place is another one: its handles read null, as on destroy.
  void ClearHandles();

 private:
  friend class ZephletHandle;
  void TakeHandles(ZephletAnchor& from);

  ZephletHandle* first_ = nullptr;
};

}  // namespace game

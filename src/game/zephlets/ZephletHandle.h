#pragma once

#include <cstddef>

namespace game {

class Zephlet;
class ZephletAnchor;

// A weak handle to one monster wherever its list moves it: it reads null once the monster
// is released, destroyed or overwritten (a load replacing the party), never another monster.
// Menus, battle units and figures hold their monster through one instead of a pointer into
// a list that is erased and pushed.
class ZephletHandle {
 public:
  ZephletHandle() = default;
  ZephletHandle(std::nullptr_t) {}
  ZephletHandle(Zephlet* mon);
  ZephletHandle(Zephlet& mon) : ZephletHandle(&mon) {}
  ZephletHandle(const ZephletHandle& other);
  ZephletHandle& operator=(const ZephletHandle& other);
  ~ZephletHandle() { Reset(); }

  Zephlet* Get() const;
  Zephlet* operator->() const { return Get(); }
  Zephlet& operator*() const { return *Get(); }
  explicit operator bool() const { return anchor_ != nullptr; }
  bool operator==(const Zephlet* mon) const { return Get() == mon; }
  void Reset();

 private:
  friend class ZephletAnchor;
  void Attach(ZephletAnchor* anchor);

  ZephletAnchor* anchor_ = nullptr;
  ZephletHandle* prev_ = nullptr;
  ZephletHandle* next_ = nullptr;
};

}  // namespace game

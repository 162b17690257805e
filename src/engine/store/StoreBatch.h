#pragma once

namespace engine {

class PlainStore;
class SecureStore;

// One transaction around a whole save pass: after a crash the store holds every value of
// the pass or none. Rolls back unless committed. A batch opened while another is open
// joins it: only the outermost commit writes, and if any joined batch rolls back (or any
// write fails) the whole pass rolls back.
class StoreBatch {
 public:
  explicit StoreBatch(PlainStore& store);
  explicit StoreBatch(SecureStore& store);
  ~StoreBatch();
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

  // Outermost: true when the pass was written. Joined: true while the pass is still sound.
  bool Commit();
  void Rollback();

 private:
  bool End(bool commit);
  PlainStore& store_;
  bool open_ = true;
};

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

class Scheduler;

// Names one started sequence. Stays valid (and reports not running) after the sequence ends
// or its slot is reused.
class SeqHandle {
 public:
  SeqHandle() = default;
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return IsRunning(); }
  bool operator==(const SeqHandle&) const = default;

 private:
  friend class Scheduler;
  SeqHandle(Scheduler* scheduler, uint32_t index, uint32_t generation)
      : scheduler_(scheduler), index_(index), generation_(generation) {}
  Scheduler* scheduler_ = nullptr;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine

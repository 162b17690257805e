#pragma once

#include <string>

namespace engine {

// An exclusive advisory lock (flock) on a store's database file, held while the store is
// open, so a second game on the same save is refused instead of overwriting it. flock locks
// are kept apart from SQLite's own (fcntl) locks, and a second open in the same process
// conflicts too.
class StoreLock {
 public:
  StoreLock() = default;
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  enum class Result { Taken, InUse, Failed };
  // Opens (creating an empty file when none is there) and locks path; error says why not.
  Result Take(const std::string& path, std::string& error);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace engine

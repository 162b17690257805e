/*
 * Holds an exclusive flock through one owned descriptor, which passes from object to object on a
 * move and is closed by whichever holds it last.
 */
#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

StoreLock::~StoreLock() {
  Release();
}

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(other.fd_) {
  // Otherwise the destructor of the moved-from object would close the descriptor held here and
  // drop the lock.
  other.fd_ = -1;
}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void StoreLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing drops the lock
  fd_ = -1;
}

StoreLock::Result StoreLock::Take(const std::string& path, std::string& error) {
  Release();
  // O_NOFOLLOW makes a link at the end of the path fail here; other non-files that do open are
  // turned down by fstat.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return Result::Failed;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    error = "not a regular file";
    return Result::Failed;
  }
  int rc = 0;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Read errno before close, which may change it.
    const bool inUse = errno == EWOULDBLOCK;
    error = inUse ? "another game has it open" : std::strerror(errno);
    close(fd);
    return inUse ? Result::InUse : Result::Failed;
  }
  fd_ = fd;
  return Result::Taken;
}

}  // namespace engine

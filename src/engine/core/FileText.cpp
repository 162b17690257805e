/*
 * Opens a path, checks what was opened and reads it whole into a string. Failures return nothing
 * and put the path with a reason in the error text. NotARegularFile looks at the path alone,
 * without opening it.
 */
#include "engine/core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/NumberText.h"

namespace engine {

namespace {

// Owns the open file, so each early return of Read closes it. Copying is barred because two owners
// would close the same number twice.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string Why(const std::string& path, const std::string& why) {
  return path + ": " + why;
}

}  // namespace

std::string FileText::NotARegularFile(const std::string& path) {
  struct stat info;
  // A path that cannot be examined also gives the empty answer; Read reports such a path when its
  // open fails.
  if (stat(path.c_str(), &info) != 0) return {};
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "is a folder";
  return "is not a regular file (a device, a pipe or a socket)";
}

std::optional<std::string> FileText::Read(const std::string& path, size_t cap, std::string& error) {
  // Non-blocking, so that opening a pipe with no writer does not wait forever.
  Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd() < 0) {
    error = Why(path, std::string("cannot open (") + std::strerror(errno) + ")");
    return std::nullopt;
  }
  struct stat info;
  // Asks the open descriptor, not the path again, so the file checked is the one read.
  if (fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = Why(path, "is not a regular file");
    return std::nullopt;
  }
  // Tested before the buffer is allocated; a file of exactly cap bytes passes.
  if (static_cast<unsigned long long>(info.st_size) > cap) {
    error = Why(path, "is " + FormatInt(info.st_size) + " bytes, more than the " +
                          FormatInt(static_cast<long long>(cap)) + " allowed");
    return std::nullopt;
  }
  std::string text(static_cast<size_t>(info.st_size), '\0');
  size_t got = 0;
  // One read may deliver less than asked: of 10 bytes, 4 may come first and 6 on the next turn.
  // Bytes appended after the size was taken are not read.
  while (got < text.size()) {
    ssize_t n = read(file.fd(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Why(path, std::string("cannot read (") + std::strerror(errno) + ")");
      return std::nullopt;
    }
    if (n == 0) break;  // shrank while read: keep what is there
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return text;
}

}  // namespace engine

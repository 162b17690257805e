/*
 * Obtains the store's key either from hex text or from a key file that is created on first use.
 * Resolve picks the source: a non-empty setting goes to FromHex and the file is then not
 * consulted, even if the hex is bad. FromFile creates the file when it is absent, then reads it
 * back, so a new key and an old one take the same path and the same checks. Failures travel up as
 * nullopt plus a message, which Resolve logs.
 */
#include "engine/store/SecureKey.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/NumberText.h"
#include "engine/store/Sodium.h"
#include "engine/store/StoreReport.h"

namespace engine {

namespace {

constexpr mode_t kKeyFileMode = 0600;

// Lets a failure path set its message and return in one statement; error may be null when the
// caller wants no text.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Reads errno, so it must run before another system call can change it.
std::string SystemError() {
  return std::strerror(errno);
}

// Owns a file descriptor for the length of one function.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// write may take only part of the data, so the loop advances by what was accepted; a signal
// interruption is retried.
bool WriteAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A read of 0 means the file ended before size bytes arrived, which counts as failure.
bool ReadAll(int fd, unsigned char* data, size_t size) {
  while (size > 0) {
    ssize_t n = read(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A new name in a folder survives a power cut only once the folder itself is synced. The slash
// stays in the folder part, so "/a.key" gives "/" rather than an empty path. Failure here is
// ignored.
void SyncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  FileHandle dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd() >= 0) fsync(dir.fd());
}

bool ReadKeyFile(const std::string& path, unsigned char* out, std::string* error) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
  FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (file.fd() < 0) return Fail(error, "cannot open key file \"" + path + "\": " + SystemError());
  struct stat info;
  // Checks the open descriptor, not the path, so the file checked is the file read.
  if (fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return Fail(error, "key file \"" + path + "\" is not a regular file");
  }
  if (info.st_size != static_cast<off_t>(SecureKey::kSize)) {
    return Fail(error, "key file \"" + path + "\" holds " + FormatInt(info.st_size) +
                           " bytes, not " + FormatInt(SecureKey::kSize) + "; left it untouched");
  }
  // Narrow a key file that others could read (restored from a backup, say).
  if ((info.st_mode & 077) != 0) fchmod(file.fd(), kKeyFileMode);
  if (!ReadAll(file.fd(), out, SecureKey::kSize)) {
    return Fail(error, "cannot read key file \"" + path + "\": " + SystemError());
  }
  return true;
}

// Writes the key to a private temporary file and links it into place, so the key file is
// either absent or complete, and an existing one is never overwritten.
enum class Created { Yes, Exists, Failed };

Created CreateKeyFile(const std::string& path, std::string* error) {
  std::string temp = path + ".new" + FormatInt(getpid());
  unlink(temp.c_str());  // left by a crash of an earlier process with the same id
  unsigned char bytes[SecureKey::kSize];
  randombytes_buf(bytes, sizeof bytes);
  bool written = false;
  {
    FileHandle file(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kKeyFileMode));
    if (file.fd() >= 0) {
      // The umask can narrow the mode given to open, so fchmod sets it exactly. The sync comes
      // before the link: otherwise a crash could leave the final name on incomplete contents.
      written = fchmod(file.fd(), kKeyFileMode) == 0 && WriteAll(file.fd(), bytes, sizeof bytes) &&
                fsync(file.fd()) == 0;
    }
  }
  sodium_memzero(bytes, sizeof bytes);
  if (!written) {
    Fail(error, "cannot create key file \"" + path + "\": " + SystemError());
    unlink(temp.c_str());
    return Created::Failed;
  }
  // link fails with EEXIST where rename would replace the target. If two processes start together,
  // the loser gets Exists and goes on to read the winner's key.
  int linked = link(temp.c_str(), path.c_str());
  // Saved because the unlink below may change errno.
  int linkError = errno;
  unlink(temp.c_str());
  if (linked != 0 && linkError == EEXIST) return Created::Exists;
  if (linked != 0) {
    errno = linkError;
    Fail(error, "cannot create key file \"" + path + "\": " + SystemError());
    return Created::Failed;
  }
  SyncFolderOf(path);
  return Created::Yes;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

SecureKey SecureKey::Generate() {
  EnsureSodium();
  SecureKey key;
  randombytes_buf(key.bytes_.data(), key.bytes_.size());
  return key;
}

std::optional<SecureKey> SecureKey::FromHex(std::string_view hex, std::string* error) {
  // The message never repeats the text: it may be most of a real key.
  if (hex.size() != kSize * 2) {
    Fail(error, "the key setting must be " + FormatInt(kSize * 2) + " hex digits");
    return std::nullopt;
  }
  SecureKey key;
  for (size_t i = 0; i < kSize; ++i) {
    // Two digits make one byte, high half first: "3f" gives 3 * 16 + 15 = 63.
    int high = HexDigit(hex[2 * i]);
    int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) {
      Fail(error, "the key setting holds a character that is not a hex digit");
      return std::nullopt;
    }
    key.bytes_[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return key;
}

std::optional<SecureKey> SecureKey::FromFile(const std::string& path, std::string* error) {
  EnsureSodium();
  struct stat info;
  // Only a missing file leads to creation; any other lstat error falls through to ReadKeyFile,
  // which reports it.
  if (lstat(path.c_str(), &info) != 0 && errno == ENOENT) {
    if (CreateKeyFile(path, error) == Created::Failed) return std::nullopt;
  }
  SecureKey key;
  if (!ReadKeyFile(path, key.bytes_.data(), error)) return std::nullopt;
  return key;
}

std::optional<SecureKey> SecureKey::Resolve(std::string_view hexSetting,
                                            const std::string& keyFilePath, Log* log) {
  std::string error;
  auto key = hexSetting.empty() ? FromFile(keyFilePath, &error) : FromHex(hexSetting, &error);
  if (!key) ReportStoreError(log, "secure store: " + error);
  return key;
}

// Declaring the copy operations and destructor suppresses implicit moves, so a moved-from key is
// really copied and its bytes stay until its own destructor wipes them.
SecureKey::SecureKey(const SecureKey& other) : bytes_(other.bytes_) {}

SecureKey& SecureKey::operator=(const SecureKey& other) {
  bytes_ = other.bytes_;
  return *this;
}

SecureKey::~SecureKey() {
  // sodium_memzero is used because a plain memset before destruction may be optimised away.
  sodium_memzero(bytes_.data(), bytes_.size());
}

}  // namespace engine

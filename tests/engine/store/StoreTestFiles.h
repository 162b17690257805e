#pragma once

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace storetest {

// A private folder under the system temp dir, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeph-store-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, NUL-terminated buffer.
    // The path is taken from that buffer afterwards.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) path_ = buffer.data();
  }
  ~TempDir() {
    // The overload with an error code does not throw on a failed removal, which would end the
    // program inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time, while the other object may still be using
  // it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Records every log line so tests can see what the store reported.
class LogCapture {
 public:
  LogCapture() {
    // Each level other than Info lands in errors, so a test that expects no errors also expects no
    // warnings. The listener holds a pointer to this object, which must therefore stay where it
    // is.
    log.AddListener([this](const engine::LogEntry& e) {
      (e.level == engine::LogLevel::Info ? infos : errors).push_back(e.message);
    });
  }
  bool ErrorMentions(const std::string& text) const {
    for (auto& line : errors) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  bool AnyLineMentions(const std::string& text) const {
    for (auto* lines : {&errors, &infos}) {
      for (auto& line : *lines) {
        if (line.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
  engine::Log log;
  std::vector<std::string> errors;
  std::vector<std::string> infos;
};

// Stream buffer iterators copy bytes as they are, with no whitespace skipped. A file that cannot
// be opened gives an empty string.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces any earlier content. The stream closes on return, so the bytes can be read back
// straight after the call.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// lstat does not follow symbolic links, so a link counts as existing even when its target is gone.
inline bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// Runs SQL on a database file with a separate connection, as another program would.
inline int ExecRaw(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open(path.c_str(), &db);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  // SQLite usually gives a handle even when opening fails, so it is closed on both paths; closing
  // a null handle does nothing.
  sqlite3_close(db);
  return rc;
}

// The stored text of a key, read with a separate connection (the store's own lock refuses a
// second store on the file): what another reader would see.
inline std::optional<std::string> RawValue(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* get = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &get, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(get, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(get) == SQLITE_ROW) {
        const void* data = sqlite3_column_blob(get, 0);
        value = std::string(static_cast<const char*>(data),
                            static_cast<size_t>(sqlite3_column_bytes(get, 0)));
      }
    }
    sqlite3_finalize(get);
  }
  sqlite3_close(db);
  return value;
}

}  // namespace storetest

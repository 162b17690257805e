#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "engine/core/NumberText.h"
#include "engine/store/StoreReport.h"

namespace engine {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kMaxAsideFiles = 1000;

// WAL with synchronous=FULL: every commit is atomic either way (a crash leaves the old
// save or the new one), and FULL also syncs the log at each commit, so a save the game
// reported as done survives a power cut too. It costs one fsync per save pass.
constexpr const char* kSetUp =
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value BLOB NOT NULL) WITHOUT ROWID;";

enum class Probe { Ok, Corrupt, Newer, Failed };

struct Attempt {
  SqlitePtr db;
  Probe probe = Probe::Failed;
  std::string error;
};

bool IsCorruptCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Probe FromCode(int rc) {
  return IsCorruptCode(rc) ? Probe::Corrupt : Probe::Failed;
}

bool FileExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// A non-empty file without the SQLite header is set aside before SQLite opens it: opening
// would already reset a "-wal" file beside it that may hold the player's data.
bool LacksDatabaseHeader(const std::string& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL: 16 bytes
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;  // unreadable: let SQLite report why
  char header[sizeof kMagic] = {};
  size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  return got > 0 && (got < sizeof header || std::memcmp(header, kMagic, sizeof header) != 0);
}

// A database file is a whole number of pages (the size is at offset 16, big-endian, 1 meaning
// 65536); a file cut short anywhere else lost its tail.
bool CutShort(const std::string& path, std::string& why) {
  constexpr long kHeaderBytes = 100;
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;  // unreadable: let SQLite report why
  unsigned char header[kHeaderBytes] = {};
  const size_t got = std::fread(header, 1, sizeof header, file);
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fclose(file);
  if (size <= 0) return false;  // an empty file is a new database
  if (got < sizeof header) {
    why = "the file ends inside its header";
    return true;
  }
  long page = (static_cast<long>(header[16]) << 8) | header[17];
  if (page == 1) page = 65536;
  if (page < 512 || (page & (page - 1)) != 0) {
    why = "the header names no valid page size";
    return true;
  }
  if (size % page == 0) return false;
  why = "the file is " + FormatInt(size) + " bytes, not a whole number of " + FormatInt(page) +
        "-byte pages";
  return true;
}

// Reads the header and every page's structure before anything is written.
Probe CheckExisting(sqlite3* db, int& version, std::string& error) {
  std::string text;
  int rc = SqliteQueryText(db, "PRAGMA user_version", text, &error);
  if (rc != SQLITE_OK) return FromCode(rc);
  TryParseInt(text, version);
  if (version > kSchemaVersion) {
    error = "schema " + text;
    return Probe::Newer;
  }
  rc = SqliteQueryText(db, "PRAGMA quick_check", text, &error);
  if (rc != SQLITE_OK) return FromCode(rc);
  if (text != "ok") {
    error = text;
    return Probe::Corrupt;
  }
  return Probe::Ok;
}

Probe SetUpSchema(sqlite3* db, bool inMemory, int version, std::string& error) {
  std::string mode;
  int rc = SqliteQueryText(db, "PRAGMA journal_mode=WAL", mode, &error);
  if (rc != SQLITE_OK) return FromCode(rc);
  if (!inMemory && mode != "wal") {
    error = "journal mode stays \"" + mode + "\"";
    return Probe::Failed;
  }
  rc = SqliteExec(db, kSetUp, &error);
  if (rc != SQLITE_OK) return FromCode(rc);
  // Written only when missing: a second connection must not need the write lock to open.
  if (version < kSchemaVersion) {
    std::string set = "PRAGMA user_version=" + FormatInt(kSchemaVersion);
    rc = SqliteExec(db, set.c_str(), &error);
    if (rc != SQLITE_OK) return FromCode(rc);
  }
  // A kv table of another shape is not ours to write into.
  if (!SqlitePrepare(db, "SELECT key, type, value FROM kv LIMIT 0", &error)) return Probe::Corrupt;
  return Probe::Ok;
}

Attempt TryOpen(const std::string& path) {
  Attempt attempt;
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  attempt.db.reset(raw);
  if (rc != SQLITE_OK) {
    attempt.error = raw ? sqlite3_errmsg(raw) : "out of memory";
    attempt.db.reset();
    return attempt;
  }
  sqlite3_busy_timeout(raw, 1000);
  bool inMemory = path == kInMemoryStorePath;
  int version = 0;
  attempt.probe = inMemory ? Probe::Ok : CheckExisting(raw, version, attempt.error);
  if (attempt.probe == Probe::Ok) {
    attempt.probe = SetUpSchema(raw, inMemory, version, attempt.error);
  }
  if (attempt.probe == Probe::Ok && sqlite3_db_readonly(raw, "main") == 1) {
    attempt.error = "the file is read-only";
    attempt.probe = Probe::Failed;
  }
  return attempt;
}

bool RenameIfPresent(const std::string& from, const std::string& to) {
  if (!FileExists(from)) return true;
  return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the file and its WAL companions to the first free "<path>.corruptN"; the WAL must
// go along, or SQLite could replay the old log into the fresh database.
bool KeepAside(const std::string& path, std::string& aside) {
  for (int n = 1; n <= kMaxAsideFiles; ++n) {
    std::string candidate = path + ".corrupt" + FormatInt(n);
    if (FileExists(candidate) || FileExists(candidate + "-wal")) continue;
    if (std::rename(path.c_str(), candidate.c_str()) != 0) return false;
    aside = candidate;
    return RenameIfPresent(path + "-wal", candidate + "-wal") &&
           RenameIfPresent(path + "-shm", candidate + "-shm");
  }
  return false;
}

SqlitePtr OpenMemoryFallback() {
  Attempt memory = TryOpen(kInMemoryStorePath);
  return std::move(memory.db);
}

StoreDatabase Fail(StoreOpenStatus status, Log* log, const std::string& message) {
  ReportStoreError(log, message + "; settings and saves are not kept this run");
  return {OpenMemoryFallback(), status, {}};
}

StoreDatabase Recover(const std::string& path, const std::string& why, Log* log) {
  std::string aside;
  if (!KeepAside(path, aside)) {
    return Fail(StoreOpenStatus::Failed, log,
                "store: \"" + path + "\" is not a readable database (" + why +
                    ") and could not be moved aside");
  }
  Attempt fresh = TryOpen(path);
  if (fresh.probe != Probe::Ok) {
    return Fail(StoreOpenStatus::Failed, log,
                "store: cannot create \"" + path + "\" (" + fresh.error + ")");
  }
  ReportStoreError(log, "store: \"" + path + "\" is not a readable database (" + why +
                            "); kept it as \"" + aside + "\" and started a new one");
  return {std::move(fresh.db), StoreOpenStatus::Recovered, aside};
}

}  // namespace

StoreDatabase OpenStoreDatabase(const std::string& path, Log* log) {
  if (path == kInMemoryStorePath) return {OpenMemoryFallback(), StoreOpenStatus::InMemory, {}};
  bool existed = FileExists(path);
  if (existed && LacksDatabaseHeader(path)) return Recover(path, "no database header", log);
  std::string cut;
  if (existed && CutShort(path, cut)) return Recover(path, cut, log);
  Attempt attempt = TryOpen(path);
  switch (attempt.probe) {
    case Probe::Ok:
      return {
          std::move(attempt.db), existed ? StoreOpenStatus::Opened : StoreOpenStatus::Created, {}};
    case Probe::Corrupt:
      attempt.db.reset();  // closed before its file is renamed
      return Recover(path, attempt.error, log);
    case Probe::Newer:
      return Fail(StoreOpenStatus::NewerSchema, log,
                  "store: \"" + path + "\" was written by a newer version (" + attempt.error +
                      "); left it untouched");
    case Probe::Failed:
      break;
  }
  return Fail(StoreOpenStatus::Failed, log,
              "store: cannot open \"" + path + "\" (" + attempt.error + ")");
}

}  // namespace engine

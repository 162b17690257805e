#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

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

enum class Probe { Ok, Corrupt, Disordered, Newer, Failed };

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

// The database and its companions must be regular files (not links either): the rules for a
// damaged file (moved aside, a new one made) are only for files.
std::string NotRegular(const std::string& path) {
  for (const std::string& name : {path, path + "-wal", path + "-shm"}) {
    struct stat info;
    if (lstat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      return "\"" + name + "\" is not a regular file";
  }
  return {};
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
  // quick_check passes a key flipped out of order, and lookups then miss or find the wrong
  // row: the full check sees it ("row not in PRIMARY KEY order").
  rc = SqliteQueryText(db, "PRAGMA integrity_check", text, &error);
  if (rc != SQLITE_OK) return FromCode(rc);
  if (text != "ok") {
    error = text;
    return Probe::Disordered;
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

// A row as the scan found it, with the storage class of its text (text or blob), which
// lookups compare too.
struct SalvagedRow {
  std::string key;
  int type = 0;
  std::string value;
  bool keyIsBlob = false;
  bool valueIsBlob = false;
};

std::string Column(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  if (!data || size <= 0) return {};
  return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Every row by a scan of the table (which does not depend on the key order), with a key
// found twice left out: neither copy can be trusted, and a save missing it is refused.
bool ScanRows(sqlite3* db, std::vector<SalvagedRow>& rows, int& doubled) {
  SqliteStatementPtr scan = SqlitePrepare(db, "SELECT key, type, value FROM kv", nullptr);
  if (!scan) return false;
  std::map<std::string, int> seen;
  std::vector<SalvagedRow> all;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
    SalvagedRow row{Column(scan.get(), 0), sqlite3_column_int(scan.get(), 1), Column(scan.get(), 2),
                    sqlite3_column_type(scan.get(), 0) == SQLITE_BLOB,
                    sqlite3_column_type(scan.get(), 2) == SQLITE_BLOB};
    ++seen[row.key];
    all.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) return false;
  doubled = 0;
  for (SalvagedRow& row : all) {
    if (seen[row.key] > 1) {
      ++doubled;
      continue;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text, bool blob) {
  const int size = static_cast<int>(text.size());
  if (blob) {
    sqlite3_bind_blob(statement, index, text.data(), size, SQLITE_STATIC);
  } else {
    sqlite3_bind_text(statement, index, text.data(), size, SQLITE_STATIC);
  }
}

bool WriteRows(sqlite3* db, const std::vector<SalvagedRow>& rows) {
  if (SqliteExec(db, "BEGIN IMMEDIATE", nullptr) != SQLITE_OK) return false;
  SqliteStatementPtr put =
      SqlitePrepare(db, "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3)", nullptr);
  bool ok = put != nullptr;
  for (const SalvagedRow& row : rows) {
    if (!ok) break;
    sqlite3_reset(put.get());
    Bind(put.get(), 1, row.key, row.keyIsBlob);
    sqlite3_bind_int(put.get(), 2, row.type);
    Bind(put.get(), 3, row.value, row.valueIsBlob);
    ok = sqlite3_step(put.get()) == SQLITE_DONE;
  }
  put.reset();
  return SqliteExec(db, ok ? "COMMIT" : "ROLLBACK", nullptr) == SQLITE_OK && ok;
}

SqlitePtr OpenMemoryFallback() {
  Attempt memory = TryOpen(kInMemoryStorePath);
  return std::move(memory.db);
}

StoreDatabase Fail(StoreOpenStatus status, Log* log, const std::string& message) {
  ReportStoreError(log, message + "; settings and saves are not kept this run");
  StoreDatabase failed{OpenMemoryFallback(), status, {}, {}, message};
  return failed;
}

StoreDatabase Opened(SqlitePtr db, StoreOpenStatus status, std::string aside, StoreLock lock) {
  StoreDatabase opened{std::move(db), status, std::move(aside), std::move(lock), {}};
  return opened;
}

// The aside file keeps its lock until the new one is locked: no other game slips between.
bool LockNew(const std::string& path, StoreLock& lock, std::string& error) {
  StoreLock fresh;
  if (fresh.Take(path, error) != StoreLock::Result::Taken) return false;
  lock = std::move(fresh);
  return true;
}

StoreDatabase Recover(const std::string& path, const std::string& why, Log* log, StoreLock lock,
                      const std::vector<SalvagedRow>* rows = nullptr, int doubled = 0) {
  std::string aside;
  if (!KeepAside(path, aside)) {
    return Fail(StoreOpenStatus::Failed, log,
                "store: \"" + path + "\" is not a readable database (" + why +
                    ") and could not be moved aside");
  }
  std::string error;
  if (!LockNew(path, lock, error)) {
    return Fail(StoreOpenStatus::Failed, log,
                "store: cannot create \"" + path + "\" (" + error + ")");
  }
  Attempt fresh = TryOpen(path);
  if (fresh.probe != Probe::Ok) {
    return Fail(StoreOpenStatus::Failed, log,
                "store: cannot create \"" + path + "\" (" + fresh.error + ")");
  }
  if (rows) {
    if (!WriteRows(fresh.db.get(), *rows)) {
      return Fail(StoreOpenStatus::Failed, log,
                  "store: cannot rebuild \"" + path + "\" from \"" + aside + "\"");
    }
    ReportStoreError(log, "store: \"" + path + "\" failed its check (" + why + "); kept it as \"" +
                              aside + "\" and rebuilt it from its " +
                              FormatInt(static_cast<long long>(rows->size())) + " rows (" +
                              FormatInt(doubled) + " rows under a doubled key left out)");
  } else {
    ReportStoreError(log, "store: \"" + path + "\" is not a readable database (" + why +
                              "); kept it as \"" + aside + "\" and started a new one");
  }
  return Opened(std::move(fresh.db), StoreOpenStatus::Recovered, aside, std::move(lock));
}

// A file that fails its check but still has a table to scan: the rows a scan reads (which
// does not depend on the key order) are written into a new file, so a sound backup among
// them can still be restored; each sealed row proves itself when opened, and the save's
// manifest reports what went missing.
StoreDatabase Rebuild(const std::string& path, Attempt attempt, Log* log, StoreLock lock) {
  std::vector<SalvagedRow> rows;
  int doubled = 0;
  const bool scanned = ScanRows(attempt.db.get(), rows, doubled);
  attempt.db.reset();  // closed before its file is renamed
  if (!scanned) return Recover(path, attempt.error, log, std::move(lock));
  return Recover(path, attempt.error, log, std::move(lock), &rows, doubled);
}

}  // namespace

StoreDatabase OpenStoreDatabase(const std::string& path, Log* log) {
  if (path == kInMemoryStorePath)
    return Opened(OpenMemoryFallback(), StoreOpenStatus::InMemory, {}, {});
  const std::string notRegular = NotRegular(path);
  if (!notRegular.empty()) {
    return Fail(StoreOpenStatus::NotAFile, log, "store: " + notRegular + "; left it untouched");
  }
  bool existed = FileExists(path);
  StoreLock lock;
  std::string lockError;
  switch (lock.Take(path, lockError)) {
    case StoreLock::Result::Taken:
      break;
    case StoreLock::Result::InUse:
      return Fail(StoreOpenStatus::InUse, log,
                  "store: \"" + path + "\" is in use by another game (" + lockError +
                      "); left it untouched");
    case StoreLock::Result::Failed:
      return Fail(StoreOpenStatus::Failed, log,
                  "store: cannot lock \"" + path + "\" (" + lockError + ")");
  }
  if (existed && LacksDatabaseHeader(path))
    return Recover(path, "no database header", log, std::move(lock));
  std::string cut;
  if (existed && CutShort(path, cut)) return Recover(path, cut, log, std::move(lock));
  Attempt attempt = TryOpen(path);
  switch (attempt.probe) {
    case Probe::Ok:
      return Opened(std::move(attempt.db),
                    existed ? StoreOpenStatus::Opened : StoreOpenStatus::Created, {},
                    std::move(lock));
    case Probe::Corrupt:
    case Probe::Disordered:
      return Rebuild(path, std::move(attempt), log, std::move(lock));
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

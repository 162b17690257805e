/*
 * Keeps typed values under text keys in one SQLite table, through five statements prepared once
 * and reused. Setters check the key, turn numbers into text and go through Write; getters go
 * through Read and give nothing when the row is missing or does not fit the type asked for. Sealed
 * entries share the table under a key prefix that the ordinary methods turn away, though DeleteAll
 * clears both groups. Batches nest by a depth count over a single transaction: one failed or
 * refused write marks the whole batch failed, and the outermost EndBatch then rolls it back.
 */
#include "engine/store/PlainStore.h"

#include <sqlite3.h>

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/store/StoreReport.h"

namespace engine {

struct PlainStore::Statements {
  SqliteStatementPtr get, put, remove, removeAll, keys;
};

namespace {

// Resets a cached statement when the call that used it returns.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  // Read stops at its first row without stepping to the end, so the reset is what finishes the
  // statement and releases its hold on the database. Clearing the bindings drops the copied key
  // and value, so none leaks into the next use.
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_;
};

// SQLITE_TRANSIENT makes SQLite take its own copy, so the view may point at a temporary such as
// the result of SealedKey. The length is passed because a view need not end in NUL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The size comes from SQLite, not from a terminator, so bytes holding NUL survive. A NULL or
// zero-length column gives an empty string.
std::string ColumnBytes(sqlite3_stmt* statement, int column) {
  const void* data = sqlite3_column_blob(statement, column);
  int size = sqlite3_column_bytes(statement, column);
  if (!data || size <= 0) return {};
  return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string Quoted(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

}  // namespace

PlainStore::PlainStore(const std::string& path, Log* log) : path_(path), log_(log) {
  StoreDatabase opened = OpenStoreDatabase(path, log);
  db_ = std::move(opened.db);
  status_ = opened.status;
  asidePath_ = std::move(opened.asidePath);
  lock_ = std::move(opened.lock);
  problem_ = std::move(opened.problem);
  statements_ = std::make_unique<Statements>();
  sqlite3* db = db_.get();
  statements_->get = SqlitePrepare(db, "SELECT type, value FROM kv WHERE key = ?1", nullptr);
  // Writing an existing key replaces its type along with its value, so a key has one type at a
  // time: after SetInt("a", 1) and SetString("a", "x") there is one row, and GetInt("a") gives
  // nothing.
  statements_->put =
      SqlitePrepare(db,
                    "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                    nullptr);
  statements_->remove = SqlitePrepare(db, "DELETE FROM kv WHERE key = ?1", nullptr);
  statements_->removeAll = SqlitePrepare(db, "DELETE FROM kv", nullptr);
  statements_->keys = SqlitePrepare(db, "SELECT key FROM kv ORDER BY key", nullptr);
}

// Defaulted here because Statements is complete only in this file, and destroying the pointer to
// it needs the full type.
PlainStore::~PlainStore() = default;

bool PlainStore::persistent() const {
  return status_ == StoreOpenStatus::Opened || status_ == StoreOpenStatus::Created ||
         status_ == StoreOpenStatus::Recovered;
}

// A prefixed key belongs to a sealed entry; letting it through would allow a plain write to
// replace sealed bytes.
bool PlainStore::IsOrdinaryKey(std::string_view key) {
  return key.find('\0') == std::string_view::npos && !key.starts_with(kSecurePrefix);
}

std::string PlainStore::SealedKey(std::string_view name) {
  return std::string(kSecurePrefix) + std::string(name);
}

// Inside a batch a refusal counts as a failure: one bad key or one NaN undoes every write of that
// batch.
bool PlainStore::Refuse(std::string_view key, const char* why) {
  ReportStoreError(log_, "store: refused to write key " + Quoted(key) + ": " + why);
  if (batchDepth_ > 0) batchFailed_ = true;
  return false;
}

// Call it before the failing statement is reset and before any other SQLite call, while
// sqlite3_errmsg still describes that step.
bool PlainStore::WriteFailed(std::string_view what) {
  ReportStoreError(log_, "store: " + std::string(what) + " failed: " + sqlite3_errmsg(db_.get()));
  if (batchDepth_ > 0) batchFailed_ = true;
  return false;
}

// The key must have been checked by the caller. Inside a batch, true means only that the row was
// accepted; it lasts once the outermost EndBatch commits.
bool PlainStore::Write(std::string_view key, StoreValueType type, std::string_view bytes) {
  // SQLite may already have rolled back a failed batch: later writes must not land alone.
  if (batchDepth_ > 0 && batchFailed_) return false;
  StatementUse use(statements_->put.get());
  BindText(use.get(), 1, key);
  sqlite3_bind_int(use.get(), 2, static_cast<int>(type));
  if (type == StoreValueType::Sealed) {
    sqlite3_bind_blob(use.get(), 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  } else {
    BindText(use.get(), 3, bytes);
  }
  if (sqlite3_step(use.get()) != SQLITE_DONE) return WriteFailed("writing " + Quoted(key));
  return true;
}

// A missing key and a failed read both give nothing, but only the failure is logged.
std::optional<PlainStore::Row> PlainStore::Read(std::string_view key) const {
  StatementUse use(statements_->get.get());
  BindText(use.get(), 1, key);
  int rc = sqlite3_step(use.get());
  if (rc == SQLITE_ROW) {
    // The bytes are copied out here, before the reset on return makes the column pointers invalid.
    return Row{static_cast<StoreValueType>(sqlite3_column_int(use.get(), 0)),
               ColumnBytes(use.get(), 1)};
  }
  if (rc != SQLITE_DONE) {
    ReportStoreError(log_,
                     "store: reading " + Quoted(key) + " failed: " + sqlite3_errmsg(db_.get()));
  }
  return std::nullopt;
}

// Deleting an absent key also succeeds: true means the key is gone, not that it was there.
bool PlainStore::Remove(std::string_view key) {
  if (batchDepth_ > 0 && batchFailed_) return false;
  StatementUse use(statements_->remove.get());
  BindText(use.get(), 1, key);
  if (sqlite3_step(use.get()) != SQLITE_DONE) return WriteFailed("deleting " + Quoted(key));
  return true;
}

// Types are not converted: a key written by SetInt gives nothing to GetFloat or GetString, and no
// error is logged.
std::optional<PlainStore::Row> PlainStore::ReadTyped(std::string_view key,
                                                     StoreValueType type) const {
  if (!IsOrdinaryKey(key)) return std::nullopt;
  auto row = Read(key);
  if (!row || row->type != type) return std::nullopt;
  return row;
}

bool PlainStore::SetInt(std::string_view key, int value) {
  if (!IsOrdinaryKey(key)) return Refuse(key, "reserved or holds NUL");
  return Write(key, StoreValueType::Int, FormatInt(value));
}

bool PlainStore::SetFloat(std::string_view key, float value) {
  if (!IsOrdinaryKey(key)) return Refuse(key, "reserved or holds NUL");
  if (!std::isfinite(value)) return Refuse(key, "not a finite number");
  return Write(key, StoreValueType::Float, FormatFloat(value));
}

bool PlainStore::SetString(std::string_view key, std::string_view value) {
  if (!IsOrdinaryKey(key)) return Refuse(key, "reserved or holds NUL");
  return Write(key, StoreValueType::String, value);
}

std::optional<int> PlainStore::GetInt(std::string_view key) const {
  auto row = ReadTyped(key, StoreValueType::Int);
  if (!row) return std::nullopt;
  int value = 0;
  if (TryParseInt(row->bytes, value)) return value;
  ReportStoreError(log_, "store: " + Quoted(key) + " holds an unreadable int");
  return std::nullopt;
}

std::optional<float> PlainStore::GetFloat(std::string_view key) const {
  auto row = ReadTyped(key, StoreValueType::Float);
  if (!row) return std::nullopt;
  float value = 0;
  if (TryParseFloat(row->bytes, value)) return value;
  ReportStoreError(log_, "store: " + Quoted(key) + " holds an unreadable float");
  return std::nullopt;
}

std::optional<std::string> PlainStore::GetString(std::string_view key) const {
  auto row = ReadTyped(key, StoreValueType::String);
  if (!row) return std::nullopt;
  return std::move(row->bytes);
}

// The fallback stands in for a missing key, another type, unreadable text and a failed read alike.
int PlainStore::GetInt(std::string_view key, int fallback) const {
  return GetInt(key).value_or(fallback);
}

float PlainStore::GetFloat(std::string_view key, float fallback) const {
  return GetFloat(key).value_or(fallback);
}

std::string PlainStore::GetString(std::string_view key, std::string_view fallback) const {
  auto value = GetString(key);
  return value ? std::move(*value) : std::string(fallback);
}

// True for a value of any type, so GetInt may still give nothing for a key that Has reports.
bool PlainStore::Has(std::string_view key) const {
  return TypeOf(key).has_value();
}

std::optional<StoreValueType> PlainStore::TypeOf(std::string_view key) const {
  if (!IsOrdinaryKey(key)) return std::nullopt;
  auto row = Read(key);
  if (!row) return std::nullopt;
  return row->type;
}

// Unlike the setters, a reserved key here is turned away without a log entry and without failing
// an open batch.
bool PlainStore::Delete(std::string_view key) {
  if (!IsOrdinaryKey(key)) return false;
  return Remove(key);
}

bool PlainStore::DeleteAll() {
  if (batchDepth_ > 0 && batchFailed_) return false;
  StatementUse use(statements_->removeAll.get());
  if (sqlite3_step(use.get()) != SQLITE_DONE) return WriteFailed("deleting every key");
  return true;
}

std::vector<std::string> PlainStore::ListKeys(bool sealed) const {
  std::vector<std::string> keys;
  StatementUse use(statements_->keys.get());
  while (sqlite3_step(use.get()) == SQLITE_ROW) {
    std::string key = ColumnBytes(use.get(), 0);
    if (key.starts_with(kSecurePrefix) != sealed) continue;
    // Sealed names come back without the prefix, ready to pass to GetSealed or DeleteSealed, which
    // add it again.
    keys.push_back(sealed ? key.substr(kSecurePrefix.size()) : std::move(key));
  }
  return keys;
}

std::vector<std::string> PlainStore::Keys() const {
  return ListKeys(false);
}

// NUL is the only thing to check: the prefix is added here, so a name that already starts with it
// is simply prefixed twice and stays distinct.
bool PlainStore::SetSealed(std::string_view name, std::string_view bytes) {
  if (name.find('\0') != std::string_view::npos) return Refuse(name, "holds NUL");
  return Write(SealedKey(name), StoreValueType::Sealed, bytes);
}

std::optional<std::string> PlainStore::GetSealed(std::string_view name) const {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  auto row = Read(SealedKey(name));
  if (!row) return std::nullopt;
  return std::move(row->bytes);
}

bool PlainStore::DeleteSealed(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return false;
  return Remove(SealedKey(name));
}

std::vector<std::string> PlainStore::SealedNames() const {
  return ListKeys(true);
}

// Only marks the batch; the rollback waits for the outermost EndBatch, which must still be called.
void PlainStore::AbortBatch() {
  if (batchDepth_ > 0) batchFailed_ = true;
}

void PlainStore::BeginBatch() {
  if (batchDepth_++ > 0) return;  // nested batches join the outer one
  batchFailed_ = false;
  std::string error;
  // IMMEDIATE takes the write lock now, so no write in the pass can fail on a busy lock.
  if (SqliteExec(db_.get(), "BEGIN IMMEDIATE", &error) != SQLITE_OK) {
    ReportStoreError(log_, "store: cannot start a batch: " + error);
    // The depth stays raised, so the caller still owes an EndBatch; until then writes and deletes
    // return false instead of landing outside a transaction.
    batchFailed_ = true;
  }
}

// Pairs with one BeginBatch. With two open, EndBatch(true) takes the depth from 2 to 1 and returns
// true with nothing committed yet; a following EndBatch(false) takes it to 0 and rolls back the
// writes of both.
bool PlainStore::EndBatch(bool commit) {
  if (!commit) batchFailed_ = true;
  if (--batchDepth_ > 0) return !batchFailed_;
  sqlite3* db = db_.get();
  if (!batchFailed_) {
    std::string error;
    if (SqliteExec(db, "COMMIT", &error) == SQLITE_OK) return true;
    ReportStoreError(log_, "store: committing a batch failed: " + error);
  }
  // SQLite leaves autocommit off while a transaction is open. It is on again if BEGIN failed or
  // SQLite rolled back by itself, and ROLLBACK would then be an error; after a failed COMMIT the
  // transaction can still be open and has to be ended here.
  if (!sqlite3_get_autocommit(db)) SqliteExec(db, "ROLLBACK", nullptr);
  ReportStoreInfo(log_, "store: a batch was rolled back; the previous values are kept");
  return false;
}

}  // namespace engine

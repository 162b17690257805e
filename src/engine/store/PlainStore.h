#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Sqlite.h"
#include "engine/store/StoreDatabase.h"

namespace engine {

class Log;

enum class StoreValueType { Int = 1, Float = 2, String = 3, Sealed = 4 };

// The plain key-value store: one SQLite file (player settings; the secure store's entries
// live here too, under a reserved prefix). Values are typed; reading a key as another type
// than it was written is a miss (nullopt, or the fallback), never a conversion.
// Ints and floats are kept as invariant number text. Keys may hold any character but NUL
// and may not start with kSecurePrefix. Writes return false (and log) when they fail;
// inside a StoreBatch a failed write makes the whole batch roll back. Use a store from one
// thread at a time.
class PlainStore {
 public:
  static constexpr std::string_view kSecurePrefix = "~secure/";

  // Opens or creates the database file at path; see status() for what happened.
  explicit PlainStore(const std::string& path, Log* log = nullptr);
  static PlainStore InMemory(Log* log = nullptr) { return PlainStore(kInMemoryStorePath, log); }
  ~PlainStore();
  PlainStore(const PlainStore&) = delete;
  PlainStore& operator=(const PlainStore&) = delete;

  StoreOpenStatus status() const { return status_; }
  // False when this run keeps nothing (newer schema, open failure) or lives in memory.
  bool persistent() const;
  const std::string& path() const { return path_; }
  const std::string& asidePath() const { return asidePath_; }
  // Why the file is not used this run (as logged); empty when it is.
  const std::string& problem() const { return problem_; }
  Log* log() const { return log_; }
  // The store outlives an engine restart in tests: point it at the new log.
  void SetLog(Log* log) { log_ = log; }

  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);  // refuses NaN and infinities
  bool SetString(std::string_view key, std::string_view value);

  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  std::optional<std::string> GetString(std::string_view key) const;
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;

  bool Has(std::string_view key) const;
  std::optional<StoreValueType> TypeOf(std::string_view key) const;
  bool Delete(std::string_view key);
  // Every key, the secure store's entries included.
  bool DeleteAll();
  // Ordinary keys in byte order (the secure store's entries are not listed).
  std::vector<std::string> Keys() const;

  // The secure store's sealed entries, by the secure key name (stored under kSecurePrefix).
  bool SetSealed(std::string_view name, std::string_view bytes);
  std::optional<std::string> GetSealed(std::string_view name) const;
  bool DeleteSealed(std::string_view name);
  std::vector<std::string> SealedNames() const;

  // A step of a save pass failed outside the store: the open batch will roll back.
  void AbortBatch();
  bool InBatch() const { return batchDepth_ > 0; }

 private:
  friend class StoreBatch;
  struct Row {
    StoreValueType type;
    std::string bytes;
  };
  struct Statements;

  void BeginBatch();
  bool EndBatch(bool commit);
  bool Write(std::string_view key, StoreValueType type, std::string_view bytes);
  std::optional<Row> Read(std::string_view key) const;
  bool Remove(std::string_view key);
  std::vector<std::string> ListKeys(bool sealed) const;
  std::optional<Row> ReadTyped(std::string_view key, StoreValueType type) const;
  bool Refuse(std::string_view key, const char* why);
  bool WriteFailed(std::string_view what);
  static bool IsOrdinaryKey(std::string_view key);
  static std::string SealedKey(std::string_view name);

  std::string path_;
  Log* log_;
  StoreLock lock_;  // declared before db_: released after the database closes
  SqlitePtr db_;
  std::unique_ptr<Statements> statements_;  // declared after db_: finalised before it closes
  StoreOpenStatus status_;
  std::string asidePath_;
  std::string problem_;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
};

}  // namespace engine

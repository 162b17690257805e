#pragma once

#include <string>

#include "engine/store/Sqlite.h"

namespace engine {

class Log;

enum class StoreOpenStatus {
  Opened,       // an existing database file
  Created,      // there was no file: a new one
  Recovered,    // the file was not a readable database: kept aside, a new one started
  NewerSchema,  // written by a newer version: left untouched, nothing is kept this run
  Failed,       // could not be opened or created: left untouched, nothing is kept this run
  InMemory,     // a database that lives in memory (tests, headless runs)
};

struct StoreDatabase {
  SqlitePtr db;  // never null: falls back to memory when the file cannot be used
  StoreOpenStatus status = StoreOpenStatus::Failed;
  std::string asidePath;  // where a corrupt file was kept (Recovered)
};

inline constexpr const char* kInMemoryStorePath = ":memory:";

// Opens (or creates) the store database at path, in WAL mode with full sync. Problems are
// logged; a file that is not a database is renamed to "<path>.corruptN", never replaced.
StoreDatabase OpenStoreDatabase(const std::string& path, Log* log);

}  // namespace engine

#pragma once

#include <string>

#include "engine/store/Sqlite.h"
#include "engine/store/StoreLock.h"

namespace engine {

class Log;

enum class StoreOpenStatus {
  Opened,       // an existing database file
  Created,      // there was no file: a new one
  Recovered,    // the file was not a readable database: kept aside, a new one started (or
                // rebuilt from its rows when only their key order was damaged)
  NotAFile,     // a device, pipe, link or folder: left untouched, nothing is kept this run
  InUse,        // another game holds the store's lock: left untouched, nothing is kept
  NewerSchema,  // written by a newer version: left untouched, nothing is kept this run
  Failed,       // could not be opened or created: left untouched, nothing is kept this run
  InMemory,     // a database that lives in memory (tests, headless runs)
};

struct StoreDatabase {
  SqlitePtr db;  // never null: falls back to memory when the file cannot be used
  StoreOpenStatus status = StoreOpenStatus::Failed;
  std::string asidePath;  // where a corrupt file was kept (Recovered)
  StoreLock lock;         // held on the file for as long as the store is open
  std::string problem;    // NotAFile, InUse, NewerSchema, Failed: what was logged
};

inline constexpr const char* kInMemoryStorePath = ":memory:";

// Opens (or creates) the store database at path, in WAL mode with full sync, and locks it.
// Problems are logged; a file that is not a database is renamed to "<path>.corruptN", never
// replaced; anything but a regular file is never renamed, created over or written.
StoreDatabase OpenStoreDatabase(const std::string& path, Log* log);

}  // namespace engine

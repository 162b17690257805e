#pragma once

#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owning handles over the SQLite C API; sqlite3.h stays out of the engine's headers.
struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using SqlitePtr = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatementPtr = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Runs one or more statements that return no rows. Returns the SQLite result code and
// puts the library's message in *error on failure.
int SqliteExec(sqlite3* db, const char* sql, std::string* error);
// Runs a statement whose first row's first column is text ("PRAGMA user_version").
int SqliteQueryText(sqlite3* db, const char* sql, std::string& out, std::string* error);
SqliteStatementPtr SqlitePrepare(sqlite3* db, const char* sql, std::string* error);

}  // namespace engine

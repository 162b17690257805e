/*
 * Wraps SQLite handles and calls so that handles free themselves and failures return a result code
 * or null, with the connection's message copied out for the caller.
 */
#include "engine/store/Sqlite.h"

#include <sqlite3.h>

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const {
  // The v2 close accepts a connection with unfinalised statements and delays the real close until
  // they are gone.
  sqlite3_close_v2(db);
}

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

// sqlite3_errmsg describes the latest call on the connection, so this must run right after the
// failure.
static void SetError(sqlite3* db, std::string* error) {
  if (error) *error = db ? sqlite3_errmsg(db) : "out of memory";
}

int SqliteExec(sqlite3* db, const char* sql, std::string* error) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) SetError(db, error);
  return rc;
}

int SqliteQueryText(sqlite3* db, const char* sql, std::string& out, std::string* error) {
  SqliteStatementPtr statement = SqlitePrepare(db, sql, error);
  if (!statement) return sqlite3_errcode(db);
  int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    // Copied because the column text dies with the statement on return. SQL NULL becomes empty
    // text, as does a result without rows.
    out = text ? reinterpret_cast<const char*>(text) : "";
    return SQLITE_OK;
  }
  if (rc == SQLITE_DONE) {
    out.clear();
    return SQLITE_OK;
  }
  SetError(db, error);
  return rc;
}

SqliteStatementPtr SqlitePrepare(sqlite3* db, const char* sql, std::string* error) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  SqliteStatementPtr statement(raw);
  if (rc != SQLITE_OK) {
    SetError(db, error);
    return nullptr;
  }
  return statement;
}

}  // namespace engine

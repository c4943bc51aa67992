#pragma once
// Owning handles for an SQLite connection and its prepared statements, with the few helpers the
// store file needs.
#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>

namespace eng::store {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The result of an SQLite call: its code and, on failure, the connection's message.
struct SqlResult {
  int code = SQLITE_OK;
  std::string message;
  bool ok() const { return code == SQLITE_OK || code == SQLITE_DONE || code == SQLITE_ROW; }
};

SqlResult failure(sqlite3* db, int code);
// How long a statement waits for a lock held by another connection before it fails: at start
// (another process may be reading, or recovering a long write-ahead log), and for the write-backs
// of a running game, which must not stall a frame for long.
constexpr int kOpenBusyTimeoutMs = 5000;
constexpr int kRunBusyTimeoutMs = 200;

// Opens a connection; on failure the result holds the reason and the handle is empty.
DbHandle open_db(const std::string& path, int flags, SqlResult& result);
Statement prepare(sqlite3* db, const char* sql, SqlResult& result);
SqlResult exec(sqlite3* db, const char* sql);
// Runs a statement that yields one integer (a pragma or a count).
std::optional<long long> query_int(sqlite3* db, const char* sql, SqlResult& result);
// Runs a statement that yields one text (a pragma).
std::optional<std::string> query_text(sqlite3* db, const char* sql, SqlResult& result);
// Steps a bound statement that yields no rows, then resets it and clears its bindings.
SqlResult run(sqlite3* db, sqlite3_stmt* statement);

}  // namespace eng::store

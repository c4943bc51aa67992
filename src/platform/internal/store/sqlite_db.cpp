/*
 * Wraps the SQLite C API so that connections and statements are owned by handles and each call
 * reports through an SqlResult. Failures take their text from the connection, so it must be read
 * before another call on that connection replaces it.
 */
#include "platform/internal/store/sqlite_db.h"

namespace eng::store {

// A null connection has no message of its own, so the general text for the code is used.
SqlResult failure(sqlite3* db, int code) {
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return SqlResult{code, message != nullptr ? message : sqlite3_errstr(code)};
}

DbHandle open_db(const std::string& path, int flags, SqlResult& result) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  DbHandle db(raw);  // closed on failure too
  // First of all, so that even the first read of a file another process holds waits for it.
  if (raw != nullptr) sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
  if (code != SQLITE_OK) {
    result = failure(raw, code);
    return nullptr;
  }
  // With extended codes off, callers can compare against primary codes such as SQLITE_BUSY.
  sqlite3_extended_result_codes(raw, 0);
  result = SqlResult{};
  return db;
}

Statement prepare(sqlite3* db, const char* sql, SqlResult& result) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  Statement statement(raw);
  result = code == SQLITE_OK ? SqlResult{} : failure(db, code);
  if (code != SQLITE_OK) statement.reset();
  return statement;
}

SqlResult exec(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? SqlResult{} : failure(db, code);
}

namespace {

// Steps a one-row statement; returns it positioned on the row, or empty with the reason.
Statement first_row(sqlite3* db, const char* sql, SqlResult& result) {
  Statement statement = prepare(db, sql, result);
  if (!statement) return statement;
  const int code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) return statement;
  // Finishing without a row is no error to SQLite, so one is made up here for the caller.
  result = code == SQLITE_DONE ? SqlResult{SQLITE_ERROR, "no row"} : failure(db, code);
  return nullptr;
}

}  // namespace

std::optional<long long> query_int(sqlite3* db, const char* sql, SqlResult& result) {
  Statement statement = first_row(db, sql, result);
  if (!statement) return std::nullopt;
  // A NULL column reads as 0.
  return sqlite3_column_int64(statement.get(), 0);
}

std::optional<std::string> query_text(sqlite3* db, const char* sql, SqlResult& result) {
  Statement statement = first_row(db, sql, result);
  if (!statement) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  // Copied because SQLite's text dies with the statement; NULL becomes an empty string.
  return std::string(text != nullptr ? text : "");
}

// For statements that return no rows: a row counts as failure. The reset makes the statement ready
// for the next bind and step, whether it succeeded or not.
SqlResult run(sqlite3* db, sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  SqlResult result = code == SQLITE_DONE ? SqlResult{} : failure(db, code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return result;
}

}  // namespace eng::store

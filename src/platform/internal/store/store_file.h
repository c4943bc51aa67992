#pragma once
// The SQLite file behind the settings store: one table of (key, type, value) rows, marked as ours by
// its application id and schema version. Opening checks and loads it, moving a damaged file aside;
// writing is one transaction of cached, bound statements.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/internal/store/checkpointer.h"
#include "platform/internal/store/sqlite_db.h"
#include "platform/internal/store/stored_value.h"
#include "platform/settings_store.h"

namespace eng {
class Log;
}

namespace eng::store {

using PathKind = SettingsStore::PathKind;

struct StoredRow {
  std::string key;
  StoreValue value;
};

class StoreFile {
 public:
  // Opens the store file at `path` and fills `rows` with its contents in key order. Creates the
  // file and its folders when missing. A damaged store loses only its bad rows, one error line
  // each: the file is set aside whole and a fresh one takes the rows that could be read. A file that
  // is not ours is set aside likewise when it is the data folder's own store file (PathKind::Default)
  // and is left untouched otherwise. Returns null, after an error line, when no usable file can be had.
  static std::unique_ptr<StoreFile> open(const std::string& path, PathKind kind, Log& log,
                                         std::vector<StoredRow>& rows);
  ~StoreFile();

  // False once the file at the path is no longer the one opened (removed or replaced).
  bool still_at_path() const;
  // True when the file can be read but not written (its permissions, a read-only mount).
  bool read_only() const;

  // One write transaction: begin(), any upserts and erases, then commit(), or rollback() after a
  // failure. Keys and string values are bound without a copy.
  SqlResult begin();
  SqlResult upsert(std::string_view key, const StoreValue& value);
  SqlResult erase(std::string_view key);
  SqlResult erase_all();
  SqlResult commit();
  void rollback();

 private:
  struct Statements {
    Statement begin, commit, rollback, upsert, erase, erase_all;
  };

  StoreFile(std::string path, DbHandle db, Statements statements, DbHandle checkpoint_db);
  // Prepares the write statements of a checked connection and opens the checkpointer's.
  static std::unique_ptr<StoreFile> make(const std::string& path, DbHandle db, SqlResult& result);
  // Writes rows carried over from a damaged file into this fresh one, in one transaction.
  SqlResult write_rows(const std::vector<StoredRow>& rows);

  std::string path_;
  DbHandle db_;
  Statements statements_;     // after db_: finalized before the connection closes
  Checkpointer checkpointer_;  // after db_: stopped before the connection closes
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace eng::store

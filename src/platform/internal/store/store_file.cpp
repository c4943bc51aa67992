#include "platform/internal/store/store_file.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

#include <fmt/format.h>

#include "platform/internal/store/set_aside.h"
#include "platform/log.h"

namespace eng::store {

namespace {

constexpr const char* kSource = "SettingsStore";
constexpr long long kApplicationId = 0x534E5354;  // "SNST"
constexpr long long kSchemaVersion = 1;

// WAL with synchronous=NORMAL: a commit is one append to the log without a sync, so a killed process
// keeps every committed transaction and the file never tears; a power cut may lose the last few
// commits but still leaves a consistent file. FULL would add a sync to every frame's flush. The
// syncs that remain, those of a checkpoint, run on the Checkpointer's thread.
constexpr const char* kSchema =
    "BEGIN;"
    "PRAGMA application_id = 1397642068;"
    "PRAGMA user_version = 1;"
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
    "COMMIT;";
static_assert(kApplicationId == 1397642068);

enum class Verdict { Usable, Damaged, Unusable };

// A file SQLite cannot read as a database, or whose contents are not ours, is damaged; a file that
// is locked, unreadable or on a failing disk is left where it is.
Verdict verdict_of(const SqlResult& result) {
  switch (result.code) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT:
    case SQLITE_RANGE:
      return Verdict::Damaged;
    default:
      return Verdict::Unusable;
  }
}

SqlResult configure(sqlite3* db) {
  sqlite3_busy_timeout(db, 200);
  SqlResult result;
  const std::optional<std::string> mode = query_text(db, "PRAGMA journal_mode = WAL", result);
  if (!mode) return result;
  if (*mode != "wal") return SqlResult{SQLITE_CANTOPEN, "write-ahead logging is not available here"};
  return exec(db, "PRAGMA synchronous = NORMAL");
}

SqlResult initialize(sqlite3* db) {
  SqlResult result = configure(db);
  return result.ok() ? exec(db, kSchema) : result;
}

struct Check {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

Check damaged(std::string reason) { return Check{Verdict::Damaged, std::move(reason)}; }
Check from_result(const SqlResult& result) { return Check{verdict_of(result), result.message}; }

// Checks that the connection holds one of our stores, then reads every row.
Check load(sqlite3* db, std::vector<StoredRow>& rows) {
  SqlResult result;
  const std::optional<long long> id = query_int(db, "PRAGMA application_id", result);
  if (!id) return from_result(result);
  const std::optional<long long> objects = query_int(db, "SELECT count(*) FROM sqlite_schema", result);
  if (!objects) return from_result(result);
  if (*id == 0 && *objects == 0) {  // an empty database: nothing to lose, make it a store
    result = initialize(db);
    return result.ok() ? Check{} : from_result(result);
  }
  if (*id != kApplicationId) return damaged("not a settings store");
  const std::optional<long long> version = query_int(db, "PRAGMA user_version", result);
  if (!version) return from_result(result);
  if (*version != kSchemaVersion) return damaged(fmt::format("unknown schema version {}", *version));
  const std::optional<std::string> integrity = query_text(db, "PRAGMA quick_check", result);
  if (!integrity) return from_result(result);
  if (*integrity != "ok") return damaged(fmt::format("integrity check: {}", *integrity));
  result = configure(db);
  if (!result.ok()) return from_result(result);

  Statement select = prepare(db, "SELECT key, type, value FROM settings ORDER BY key", result);
  if (!select) return from_result(result);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT || sqlite3_column_type(select.get(), 1) != SQLITE_TEXT)
      return damaged(fmt::format("row {} has no text key or type", rows.size() + 1));
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::string key_text(key, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
    const std::string_view type_text(type, static_cast<size_t>(sqlite3_column_bytes(select.get(), 1)));
    if (!is_type_name(type_text))
      return damaged(fmt::format("key \"{}\" has an unknown type \"{}\"", key_text, type_text));
    std::optional<StoreValue> value = read_value(type_text, sqlite3_column_value(select.get(), 2));
    if (!value) return damaged(fmt::format("key \"{}\" has a bad {} value", key_text, type_text));
    rows.push_back(StoredRow{std::move(key_text), std::move(*value)});
  }
  return code == SQLITE_DONE ? Check{} : from_result(failure(db, code));
}

bool file_identity(const std::string& path, dev_t& device, ino_t& inode) {
  struct stat info{};
  if (::stat(path.c_str(), &info) != 0) return false;
  device = info.st_dev;
  inode = info.st_ino;
  return true;
}

}  // namespace

StoreFile::StoreFile(std::string path, DbHandle db, Statements statements, DbHandle checkpoint_db)
    : path_(std::move(path)),
      db_(std::move(db)),
      statements_(std::move(statements)),
      checkpointer_(std::move(checkpoint_db)) {
  file_identity(path_, device_, inode_);
  checkpointer_.attach(db_.get());
}

StoreFile::~StoreFile() { Checkpointer::remove_hook(db_.get()); }

std::unique_ptr<StoreFile> StoreFile::make(const std::string& path, DbHandle db, SqlResult& result) {
  sqlite3* raw = db.get();
  Statements s;
  s.begin = prepare(raw, "BEGIN IMMEDIATE", result);
  if (s.begin) s.commit = prepare(raw, "COMMIT", result);
  if (s.commit) s.rollback = prepare(raw, "ROLLBACK", result);
  if (s.rollback)
    s.upsert = prepare(raw,
                       "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       result);
  if (s.upsert) s.erase = prepare(raw, "DELETE FROM settings WHERE key = ?1", result);
  if (s.erase) s.erase_all = prepare(raw, "DELETE FROM settings", result);
  if (!s.erase_all) return nullptr;
  DbHandle checkpoint_db = open_db(path, SQLITE_OPEN_READWRITE, result);
  if (checkpoint_db) result = exec(checkpoint_db.get(), "PRAGMA synchronous = NORMAL");
  if (!result.ok()) return nullptr;
  return std::unique_ptr<StoreFile>(new StoreFile(path, std::move(db), std::move(s), std::move(checkpoint_db)));
}

std::unique_ptr<StoreFile> StoreFile::open(const std::string& path, Log& log, std::vector<StoredRow>& rows) {
  rows.clear();
  const std::filesystem::path file(path);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    log.error(kSource, fmt::format("cannot create the folder of settings file {}: {}", path, ec.message()));
    return nullptr;
  }

  SqlResult result;
  if (std::filesystem::exists(file, ec)) {
    DbHandle db = open_db(path, SQLITE_OPEN_READWRITE, result);
    Check check = db ? load(db.get(), rows) : from_result(result);
    if (check.verdict == Verdict::Usable) {
      std::unique_ptr<StoreFile> store = make(path, std::move(db), result);
      if (store) return store;
      check = from_result(result);
    }
    db.reset();
    rows.clear();
    if (check.verdict == Verdict::Unusable) {
      log.error(kSource, fmt::format("cannot use settings file {}: {}", path, check.reason));
      return nullptr;
    }
    std::string move_error;
    const std::optional<std::filesystem::path> aside = set_aside(file, move_error);
    if (!aside) {
      log.error(kSource, fmt::format("settings file {} is damaged ({}) and cannot be moved aside: {}", path,
                                     check.reason, move_error));
      return nullptr;
    }
    log.error(kSource, fmt::format("settings file {} is damaged ({}); moved it to {} and started a fresh store",
                                   path, check.reason, aside->native()));
  }

  DbHandle db = open_db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result);
  if (db) result = initialize(db.get());
  std::unique_ptr<StoreFile> store = result.ok() ? make(path, std::move(db), result) : nullptr;
  if (!store) log.error(kSource, fmt::format("cannot create settings file {}: {}", path, result.message));
  return store;
}

bool StoreFile::still_at_path() const {
  dev_t device = 0;
  ino_t inode = 0;
  return file_identity(path_, device, inode) && device == device_ && inode == inode_;
}

SqlResult StoreFile::begin() { return run(db_.get(), statements_.begin.get()); }
SqlResult StoreFile::commit() { return run(db_.get(), statements_.commit.get()); }
SqlResult StoreFile::erase_all() { return run(db_.get(), statements_.erase_all.get()); }

void StoreFile::rollback() {
  if (sqlite3_get_autocommit(db_.get()) == 0) run(db_.get(), statements_.rollback.get());
}

SqlResult StoreFile::upsert(std::string_view key, const StoreValue& value) {
  sqlite3_stmt* statement = statements_.upsert.get();
  FloatText float_text;
  int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (code == SQLITE_OK) code = bind_value(statement, 2, value, float_text);
  if (code != SQLITE_OK) {
    sqlite3_clear_bindings(statement);
    return failure(db_.get(), code);
  }
  return run(db_.get(), statement);
}

SqlResult StoreFile::erase(std::string_view key) {
  sqlite3_stmt* statement = statements_.erase.get();
  const int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (code != SQLITE_OK) return failure(db_.get(), code);
  return run(db_.get(), statement);
}

}  // namespace eng::store

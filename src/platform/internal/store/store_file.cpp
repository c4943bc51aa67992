#include "platform/internal/store/store_file.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>

#include <fmt/format.h>

#include "platform/internal/store/set_aside.h"
#include "platform/log.h"
#include "platform/text_checks.h"

namespace eng::store {

namespace {

constexpr const char* kSource = "SettingsStore";
constexpr long long kApplicationId = 0x534E5354;  // "SNST"
constexpr long long kSchemaVersion = 1;

// WAL with synchronous=NORMAL: a commit is one append to the log without a sync, so a killed process
// keeps every committed transaction and the file never tears; a power cut may lose the last few
// commits but still leaves a consistent file. FULL would add a sync to every frame's flush. The
// syncs that remain, those of a checkpoint, run on the Checkpointer's thread.
constexpr std::string_view kTableSql =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

enum class Verdict { Usable, Damaged, Foreign, Unusable };

// A file SQLite cannot read as a database, or whose contents are not as we write them, is damaged;
// a file that is locked, unreadable or on a failing disk is left where it is.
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
  SqlResult result;
  const std::optional<std::string> mode = query_text(db, "PRAGMA journal_mode = WAL", result);
  if (!mode) return result;
  if (*mode != "wal") return SqlResult{SQLITE_CANTOPEN, "write-ahead logging is not available here"};
  return exec(db, "PRAGMA synchronous = NORMAL");
}

SqlResult initialize(sqlite3* db) {
  SqlResult result = configure(db);
  static const std::string schema =
      fmt::format("BEGIN; PRAGMA application_id = {}; PRAGMA user_version = {}; {}; COMMIT;", kApplicationId,
                  kSchemaVersion, kTableSql);
  return result.ok() ? exec(db, schema.c_str()) : result;
}

// What the file's first bytes say, read without SQLite so that a file not ours is never touched.
enum class Header { Ours, Blank, Other };

Header read_header(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 100> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  const std::streamsize read = in.gcount();
  if (read == 0) return Header::Blank;  // an empty file: nothing to lose
  static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
  if (read < 100 || std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return Header::Other;
  // The application id: a big-endian integer at offset 68.
  const long long id = (static_cast<long long>(header[68]) << 24) | (header[69] << 16) | (header[70] << 8) | header[71];
  if (id == kApplicationId) return Header::Ours;
  return id == 0 ? Header::Blank : Header::Other;
}

struct Check {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

Check damaged(std::string reason) { return Check{Verdict::Damaged, std::move(reason)}; }
Check from_result(const SqlResult& result) { return Check{verdict_of(result), result.message}; }

// Reads every row that holds a text key, a known type and a value of that type; each other row
// is an error line naming its key. Returns the number of rows left out, or none when the table
// cannot be read at all (`result` says why); rows read before a failure are kept.
std::optional<int> read_rows(sqlite3* db, const std::string& path, Log& log, std::vector<StoredRow>& rows,
                             SqlResult& result) {
  Statement select = prepare(db, "SELECT key, type, value FROM settings ORDER BY key", result);
  if (!select) return std::nullopt;
  sqlite3_stmt* s = select.get();
  const auto text = [s](int column) {
    const auto* chars = static_cast<const char*>(sqlite3_column_blob(s, column));
    return std::string_view(chars != nullptr ? chars : "", static_cast<size_t>(sqlite3_column_bytes(s, column)));
  };
  int left_out = 0;
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(s)) == SQLITE_ROW) {
    // The storage classes first: reading a column's bytes may convert it.
    const bool text_key = sqlite3_column_type(s, 0) == SQLITE_TEXT;
    const bool text_type = sqlite3_column_type(s, 1) == SQLITE_TEXT;
    const std::string_view key = text(0);
    std::string problem;
    std::optional<StoreValue> value;
    if (!text_key || !valid_utf8(key)) {
      problem = "is not a UTF-8 text key";
    } else if (!text_type || !is_type_name(text(1))) {
      problem = "has an unknown type " + quote(text(1));
    } else if (!(value = read_value(text(1), sqlite3_column_value(s, 2)))) {
      problem = fmt::format("has a bad {} value", text(1));
    }
    if (!value) {
      log.error(kSource, fmt::format("settings file {}: key {} {}; left out", path, quote(key), problem));
      ++left_out;
      continue;
    }
    rows.push_back(StoredRow{std::string(key), std::move(*value)});
  }
  if (code != SQLITE_DONE) {
    result = failure(db, code);
    return std::nullopt;
  }
  return left_out;
}

// Checks that the connection holds one of our stores and reads its rows. A damaged store still
// gives every row that can be read.
Check load(sqlite3* db, const std::string& path, Log& log, std::vector<StoredRow>& rows) {
  SqlResult result;
  const std::optional<long long> id = query_int(db, "PRAGMA application_id", result);
  if (!id) return from_result(result);
  const std::optional<long long> objects = query_int(db, "SELECT count(*) FROM sqlite_schema", result);
  if (!objects) return from_result(result);
  if (*id == 0 && *objects == 0) {  // an empty database: nothing to lose, make it a store
    result = initialize(db);
    return result.ok() ? Check{} : from_result(result);
  }
  if (*id != kApplicationId) return Check{Verdict::Foreign, "not a settings store"};
  Check check;
  const std::optional<long long> version = query_int(db, "PRAGMA user_version", result);
  const std::optional<std::string> integrity = query_text(db, "PRAGMA quick_check", result);
  const std::optional<std::string> table =
      query_text(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'settings'", result);
  if (!version || *version != kSchemaVersion) check = damaged(fmt::format("unknown schema version {}", version.value_or(-1)));
  else if (!integrity || *integrity != "ok") check = damaged("integrity check: " + excerpt(integrity.value_or(result.message)));
  else if (!table || *table != kTableSql) check = damaged("the settings table is not the one the game makes");

  const std::optional<int> left_out = read_rows(db, path, log, rows, result);
  if (!left_out && check.verdict == Verdict::Usable) return from_result(result);
  if (left_out && *left_out > 0 && check.verdict == Verdict::Usable)
    check = damaged(fmt::format("{} row(s) could not be read", *left_out));
  if (check.verdict != Verdict::Usable) return check;
  result = configure(db);
  return result.ok() ? Check{} : from_result(result);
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
  sqlite3_busy_timeout(raw, kRunBusyTimeoutMs);
  return std::unique_ptr<StoreFile>(new StoreFile(path, std::move(db), std::move(s), std::move(checkpoint_db)));
}

std::unique_ptr<StoreFile> StoreFile::open(const std::string& path, PathKind kind, Log& log,
                                           std::vector<StoredRow>& rows) {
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
    // A file named by the user that is not plainly one of our stores may be anything of theirs.
    const auto refuse_foreign = [&] {
      log.error(kSource, fmt::format("{} is not a settings store of this game; it was left untouched", path));
      return nullptr;
    };
    if (kind == PathKind::Named && read_header(file) == Header::Other) return refuse_foreign();
    DbHandle db = open_db(path, SQLITE_OPEN_READWRITE, result);
    Check check = db ? load(db.get(), path, log, rows) : from_result(result);
    if (check.verdict == Verdict::Foreign && kind == PathKind::Named) return refuse_foreign();
    if (check.verdict == Verdict::Usable) {
      std::unique_ptr<StoreFile> store = make(path, std::move(db), result);
      if (store) return store;
      check = from_result(result);
    }
    db.reset();
    if (check.verdict == Verdict::Unusable) {
      rows.clear();
      log.error(kSource, fmt::format("cannot use settings file {}: {}", path, check.reason));
      return nullptr;
    }
    std::string move_error;
    const std::optional<std::filesystem::path> aside = set_aside(file, move_error);
    if (!aside) {
      rows.clear();
      log.error(kSource, fmt::format("settings file {} is damaged ({}) and cannot be moved aside: {}", path,
                                     check.reason, move_error));
      return nullptr;
    }
    log.error(kSource, fmt::format("settings file {} is damaged ({}); moved it to {} and started a fresh store "
                                   "with the {} value(s) that could be read",
                                   path, check.reason, aside->native(), rows.size()));
  }

  DbHandle db = open_db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result);
  if (db) result = initialize(db.get());
  std::unique_ptr<StoreFile> store = result.ok() ? make(path, std::move(db), result) : nullptr;
  if (store && !rows.empty()) result = store->write_rows(rows);
  if (!result.ok()) {
    log.error(kSource, fmt::format("cannot create settings file {}: {}", path, result.message));
    return nullptr;
  }
  return store;
}

SqlResult StoreFile::write_rows(const std::vector<StoredRow>& rows) {
  SqlResult result = begin();
  for (auto it = rows.begin(); result.ok() && it != rows.end(); ++it) result = upsert(it->key, it->value);
  if (result.ok()) result = commit();
  if (!result.ok()) rollback();
  return result;
}

bool StoreFile::read_only() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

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

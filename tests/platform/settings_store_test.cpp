/*
 * Drives a typed key-value store kept in an SQLite file, mostly through one cycle: open, set,
 * flush or destroy, then reopen with a second store to see what really reached the disk. Each test
 * works in a folder of its own, and the helpers plant foreign, damaged or locked files there
 * through plain file writes or a separate SQLite connection. Error counts in the log are part of
 * the expected behaviour, so tests that expect failures in a loop use a fresh log for each case.
 * Byte comparisons show whether a file the store could not use was left or moved unchanged.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run in parallel out of each other's
    // folders.
    dir_ = fs::path(::testing::TempDir()) /
           (std::string("settings_store_") + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    // The "saves" folder is not created here, so opening a store also has to create the missing
    // folders.
    path_ = (dir_ / "saves" / "settings.db").string();
    log_.set_echo(false);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Files in the store's folder whose names start with the set-aside prefix.
  std::vector<fs::path> set_aside_files() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
      const std::string name = entry.path().filename().string();
      // A write-ahead log may be moved along with its database under the same prefix. It is
      // skipped so that each set-aside store counts once.
      if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir_;
  std::string path_;
  eng::Log log_;
};

std::string read_file(const fs::path& path) {
  // Binary mode matters because the results are compared byte for byte.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of the statement, so the bytes are on file before
  // the caller goes on. An existing file is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on the file through a connection of the test's own.
void run_sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // The text is copied before SQLite's buffer is freed, and the connection is closed before the
  // assertion, which returns early on failure. Closing the last connection also folds a
  // write-ahead log into the main file, so callers can read that file right afterwards.
  const std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << text;
}

// Floats are compared by bit pattern because NaN is unequal to itself and -0.0 equals 0.0, so
// plain comparison would fail on the one and miss a lost sign on the other.
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

struct StoredCase {
  std::string key;
  eng::StoreValue value;
};

// Covers the limits of each type plus text that could break a careless writer: quotes and SQL in
// both key and value, characters outside ASCII, an empty string, and a zero byte inside a string.
// The last is built with an explicit length of 3, since it would otherwise end at the zero.
const std::vector<StoredCase>& stored_cases() {
  static const std::vector<StoredCase> cases = {
      {"cash", int32_t{1060}},
      {"min", std::numeric_limits<int32_t>::min()},
      {"max", std::numeric_limits<int32_t>::max()},
      {"Timer", 0.1f},
      {"negative zero", -0.0f},
      {"smallest", std::numeric_limits<float>::denorm_min()},
      {"largest", std::numeric_limits<float>::max()},
      {"third", 1.0f / 3.0f},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"not a number", std::numeric_limits<float>::quiet_NaN()},
      {"PlayDate", std::string("2024-05-01 13:45:09")},
      {"empty", std::string()},
      {"名字", std::string("狙击手 — 第二关 🎯")},
      {"it's; DROP TABLE settings; --", std::string("'); DELETE FROM settings; --\"")},
      {"nul", std::string("a\0b", 3)},
  };
  return cases;
}

// A variant holds one alternative at a time, so exactly one of the three setters runs.
void set(eng::SettingsStore& store, const StoredCase& c) {
  if (const auto* i = std::get_if<int32_t>(&c.value)) store.set_int(c.key, *i);
  if (const auto* f = std::get_if<float>(&c.value)) store.set_float(c.key, *f);
  if (const auto* s = std::get_if<std::string>(&c.value)) store.set_string(c.key, *s);
}

// The defaults 7 and "x" occur in none of the stored cases, so a read that falls back to its
// default can't pass for a match.
void expect_holds(const eng::SettingsStore& store, const StoredCase& c) {
  SCOPED_TRACE(c.key);
  ASSERT_TRUE(store.has_key(c.key));
  if (const auto* i = std::get_if<int32_t>(&c.value)) {
    EXPECT_EQ(store.get_int(c.key, 7), *i);
  } else if (const auto* f = std::get_if<float>(&c.value)) {
    EXPECT_EQ(bits(store.get_float(c.key, 7.0f)), bits(*f));
  } else {
    EXPECT_EQ(store.get_string(c.key, "x"), std::get<std::string>(c.value));
  }
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsExactlyThroughTheFile) {
  {
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path_, log_));
    EXPECT_TRUE(store.persistent());
    for (const StoredCase& c : stored_cases()) set(store, c);
    for (const StoredCase& c : stored_cases()) expect_holds(store, c);  // visible before any flush
    EXPECT_TRUE(store.dirty());
    store.flush();
    EXPECT_FALSE(store.dirty());
  }
  // Opened after the first store is gone, so its values can only come from the file.
  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path_, log_));
  for (const StoredCase& c : stored_cases()) expect_holds(reopened, c);
  // Equal counts rule out extra rows, such as a key cut short or stored twice.
  EXPECT_EQ(reopened.entries().size(), stored_cases().size());
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, EntriesAreSortedByKeyBytesWithTypeNames) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(eng::SettingsStore::kInMemory, log_));
  // Keys are set out of order on purpose. By bytes the capital "Z" comes before "a", and the
  // Chinese key comes last because its UTF-8 bytes are all above the ASCII range.
  store.set_string("中", "x");
  store.set_float("b", 2.5f);
  store.set_int("a", 1);
  store.set_int("Z", 3);
  const std::vector<eng::StoreEntry> entries = store.entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].key, "Z");
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(entries[1].type, "int");
  EXPECT_EQ(entries[2].key, "b");
  EXPECT_EQ(entries[2].type, "float");
  EXPECT_EQ(std::get<float>(entries[2].value), 2.5f);
  EXPECT_EQ(entries[3].key, "中");
  EXPECT_EQ(entries[3].type, "string");
}

TEST_F(SettingsStoreTest, ReadOfAnotherTypeGivesTheDefaultAndAWriteReplacesTheType) {
  struct Case {
    const char* name;
    std::function<void(eng::SettingsStore&)> write;
    int32_t int_read;
    float float_read;
    std::string string_read;
  };
  // No read converts: the float 5.0 read as an int gives -1, and the string "5" read as a number
  // gives the default too. The last two cases write twice under one key, and the later type must
  // win.
  const std::vector<Case> cases = {
      {"int", [](eng::SettingsStore& s) { s.set_int("k", 5); }, 5, -1.0f, "default"},
      {"float", [](eng::SettingsStore& s) { s.set_float("k", 5.0f); }, -1, 5.0f, "default"},
      {"string", [](eng::SettingsStore& s) { s.set_string("k", "5"); }, -1, -1.0f, "5"},
      {"int then string",
       [](eng::SettingsStore& s) {
         s.set_int("k", 5);
         s.set_string("k", "five");
       },
       -1, -1.0f, "five"},
      {"string then float",
       [](eng::SettingsStore& s) {
         s.set_string("k", "five");
         s.set_float("k", 0.5f);
       },
       -1, 0.5f, "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    {
      eng::SettingsStore store;
      ASSERT_TRUE(store.open(path_, log_));
      c.write(store);
      EXPECT_EQ(store.get_int("k", -1), c.int_read);
      EXPECT_EQ(store.get_float("k", -1.0f), c.float_read);
      EXPECT_EQ(store.get_string("k", "default"), c.string_read);
    }
    eng::SettingsStore reopened;  // the first one flushed on destruction
    ASSERT_TRUE(reopened.open(path_, log_));
    EXPECT_EQ(reopened.get_int("k", -1), c.int_read);
    EXPECT_EQ(reopened.get_float("k", -1.0f), c.float_read);
    EXPECT_EQ(reopened.get_string("k", "default"), c.string_read);
    // A change of type must replace the row, not add a second one for the same key.
    EXPECT_EQ(reopened.entries().size(), 1u);
  }
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedInTheFile) {
  {
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path_, log_));
    store.set_int("a", 1);
    store.set_int("b", 2);
    store.set_string("c", "three");
    store.flush();
    // This key is already in the file, so the next flush has to remove its row and not merely
    // forget the value in memory.
    store.delete_key("b");
    EXPECT_FALSE(store.has_key("b"));
    EXPECT_EQ(store.get_int("b", -1), -1);
    store.set_int("d", 4);
    store.delete_key("d");  // made and deleted between two flushes
    store.flush();
  }
  {
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path_, log_));
    EXPECT_EQ(store.get_int("a"), 1);
    EXPECT_FALSE(store.has_key("b"));
    EXPECT_FALSE(store.has_key("d"));
    EXPECT_EQ(store.get_string("c"), "three");
    // The value set after this call and before the flush must survive it. The file has to end up
    // with "e" alone, so the clearing must not take the newer write with it.
    store.delete_all();
    EXPECT_FALSE(store.has_key("a"));
    store.set_int("e", 5);
    store.flush();
  }
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  ASSERT_EQ(store.entries().size(), 1u);
  EXPECT_EQ(store.get_int("e"), 5);
}

// PRAGMA data_version changes for a connection when another one commits to the file.
class DataVersion {
 public:
  explicit DataVersion(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~DataVersion() { sqlite3_close(db_); }
  // Gives -1 when no row comes back. The number means something only when compared with an earlier
  // read on the same connection, so the object must live across both reads.
  long long read() const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr);
    const long long version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return version;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(SettingsStoreTest, FlushWritesNothingWhenNothingChanged) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  store.set_int("cash", 10);
  store.set_float("Timer", 1.5f);
  store.set_string("PlayDate", "2024-05-01 13:45:09");
  store.flush();
  // Opened after the first flush, so the file and its table exist and that commit is not counted
  // as a change.
  const DataVersion observer(path_);
  const long long before = observer.read();

  store.flush();
  // Setting a value equal to the one held must not mark the store dirty, and neither must deleting
  // a key that doesn't exist.
  store.set_int("cash", 10);  // the values already held
  store.set_float("Timer", 1.5f);
  store.set_string("PlayDate", "2024-05-01 13:45:09");
  store.delete_key("missing");
  EXPECT_FALSE(store.dirty());
  store.flush();
  EXPECT_EQ(observer.read(), before);

  store.set_int("cash", 11);
  EXPECT_TRUE(store.dirty());
  store.flush();
  // Shows that the observer does notice a real commit; without this the equality above would prove
  // little.
  EXPECT_NE(observer.read(), before);
}

TEST_F(SettingsStoreTest, FlushWritesOnlyTheChangedKeys) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  store.set_int("a", 1);
  store.set_int("b", 2);
  store.flush();
  // Changed behind the store's back: a flush that rewrote every key would undo this.
  run_sql(path_, "UPDATE settings SET value = 99 WHERE key = 'b'");
  store.set_int("a", 3);
  store.flush();

  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path_, log_));
  EXPECT_EQ(reopened.get_int("a"), 3);
  // The outside edit survived because the second flush wrote only "a".
  EXPECT_EQ(reopened.get_int("b"), 99);
}

// Writes a valid store holding `count` keys and closes it.
void make_store(const std::string& path, int count, eng::Log& log) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path, log));
  // Values of 200 bytes make 100 keys fill about 20 kB, several database pages, so cutting such a
  // file in half loses real content.
  for (int i = 0; i < count; ++i) store.set_string("key" + std::to_string(i), std::string(200, 'v'));
  store.flush();
}

// The standard fixes this generator's sequence, so a given seed yields the same bytes on every
// run. The cast keeps the low eight bits of each number.
std::string random_bytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Files that hold no store of ours.
struct ForeignCase {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// Runs from plain noise to files that look ever more like a store. The header literal is given its
// length of 16 to keep its closing zero byte, and 16 + 8176 makes 8192 bytes, two pages of 4096.
// The last case has a table of the right name and columns, which still must not be enough to count
// as a store.
const std::vector<ForeignCase>& foreign_files() {
  static const std::vector<ForeignCase> cases = {
      {"random bytes", [](const std::string& path) { write_file(path, random_bytes(5000, 1)); }},
      {"a text file", [](const std::string& path) { write_file(path, "cash = 1000000\n"); }},
      {"random bytes after an SQLite header",
       [](const std::string& path) { write_file(path, std::string("SQLite format 3\0", 16) + random_bytes(8176, 2)); }},
      {"foreign SQLite file",
       [](const std::string& path) {
         fs::create_directories(fs::path(path).parent_path());
         run_sql(path, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
       }},
      {"foreign file with a settings table",
       [](const std::string& path) {
         fs::create_directories(fs::path(path).parent_path());
         run_sql(path, "CREATE TABLE settings(key TEXT PRIMARY KEY, type TEXT, value);");
       }},
  };
  return cases;
}

// A file that is not a store may be anything of the user's when they named it: it is left as it is.
// As the data folder's own store file it is set aside and a fresh store takes its place.
TEST_F(SettingsStoreTest, ForeignFileIsLeftUntouchedWhenNamedAndSetAsideAsTheDataFoldersOwn) {
  for (const ForeignCase& c : foreign_files()) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    c.make(path_);
    const std::string foreign_bytes = read_file(path_);
    eng::Log log;
    log.set_echo(false);
    // The order matters: the named open must leave the file in place, because the default open
    // then works on the same file.
    for (const auto kind : {eng::SettingsStore::PathKind::Named, eng::SettingsStore::PathKind::Default}) {
      const bool named = kind == eng::SettingsStore::PathKind::Named;
      eng::SettingsStore store;
      EXPECT_EQ(store.open(path_, log, kind), !named);
      EXPECT_EQ(store.persistent(), !named);
      EXPECT_TRUE(store.entries().empty());
      store.set_int("cash", 42);
      // In the named case this flush has nowhere to write, and the checks below confirm that it
      // touched neither the file nor the folder.
      store.flush();
      if (named) {
        EXPECT_EQ(read_file(path_), foreign_bytes);
        // One entry in the folder means that no log, set-aside copy or fresh store was put beside
        // the user's file.
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path_).parent_path()), fs::directory_iterator()), 1);
        EXPECT_TRUE(log.contains(path_ + " is not a settings store of this game; it was left untouched"));
      }
    }
    const std::vector<fs::path> aside = set_aside_files();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_file(aside[0]), foreign_bytes);
    ASSERT_EQ(log.count(eng::LogLevel::Error), 2);  // the refusal, then the move
    EXPECT_TRUE(log.contains(aside[0].string()));

    eng::SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path_, log));
    // The value comes from the default open, whose store was flushed into the fresh file.
    EXPECT_EQ(reopened.get_int("cash"), 42);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 2);
  }
}

// Damage inside a store of ours: every row that reads cleanly is kept, each bad row is one error
// line naming its key, and the file is set aside whole before the fresh one is written.
TEST_F(SettingsStoreTest, DamagedStoreKeepsEveryCleanRow) {
  struct Case {
    const char* name;
    std::string sql;          // run on a store holding "cash" 1060 and "PlayDate"
    const char* bad_key;      // named in the row's error line; null when the file as a whole is damaged
    bool keeps_rows = true;  // false when the table cannot be read at all
  };
  // Number cases sit just outside their type: 4294967296 is 2^32, beyond a 32-bit int, and 1e39 is
  // above the largest float, about 3.4e38. Row cases add one bad row beside two good ones. The
  // others change the file as a whole, and all but the missing column still let the rows be read.
  const std::vector<Case> cases = {
      {"int row holding text", "INSERT INTO settings VALUES('x', 'int', 'ten');", "\"x\""},
      {"int row out of range", "INSERT INTO settings VALUES('x', 'int', 4294967296);", "\"x\""},
      {"float row holding no number", "INSERT INTO settings VALUES('x', 'float', '1.5abc');", "\"x\""},
      {"float row out of range", "INSERT INTO settings VALUES('x', 'float', '1e39');", "\"x\""},
      {"NULL value", "INSERT INTO settings VALUES('x', 'string', NULL);", "\"x\""},
      {"BLOB value", "INSERT INTO settings VALUES('x', 'string', x'00ff');", "\"x\""},
      {"string that is not UTF-8", "INSERT INTO settings VALUES('x', 'string', CAST(x'41ff' AS TEXT));", "\"x\""},
      {"unknown type name", "INSERT INTO settings VALUES('x', 'double', 1.5);", "\"x\""},
      {"BLOB key", "INSERT INTO settings VALUES(x'6b6579', 'int', 1);", "\"key\""},
      {"newer schema version", "PRAGMA user_version = 2;", nullptr},
      {"view in place of the table",
       "CREATE TABLE old AS SELECT * FROM settings; DROP TABLE settings; CREATE VIEW settings AS SELECT * FROM old;",
       nullptr},
      {"table without a key",
       "CREATE TABLE t AS SELECT * FROM settings; DROP TABLE settings; ALTER TABLE t RENAME TO settings;", nullptr},
      {"missing column",
       "CREATE TABLE t AS SELECT key, value FROM settings; DROP TABLE settings; ALTER TABLE t RENAME TO settings;",
       nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    {
      eng::Log setup_log;
      setup_log.set_echo(false);
      eng::SettingsStore store;
      ASSERT_TRUE(store.open(path_, setup_log));
      store.set_int("cash", 1060);
      // The store is destroyed at the end of this block, which writes both rows to the file before
      // the damage is done.
      store.set_string("PlayDate", "2024-05-01 13:45:09");
    }
    run_sql(path_, c.sql);
    // Taken after the damaging connection has closed, so the main file is complete and can be
    // compared with the set-aside one.
    const std::string damaged_bytes = read_file(path_);

    eng::Log log;
    log.set_echo(false);
    {
      eng::SettingsStore store;
      ASSERT_TRUE(store.open(path_, log));
      // The two good rows remain and the bad one is gone; without readable rows the store starts
      // empty but is still usable.
      EXPECT_EQ(store.entries().size(), c.keeps_rows ? 2u : 0u);
      if (c.keeps_rows) {
        EXPECT_EQ(store.get_int("cash"), 1060);
        EXPECT_EQ(store.get_string("PlayDate"), "2024-05-01 13:45:09");
      }
      store.set_int("Timer", 5);
    }
    const std::vector<fs::path> aside = set_aside_files();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_file(aside[0]), damaged_bytes);
    // A bad row gives its own line plus one for the move. Damage to the file as a whole gives a
    // single line.
    EXPECT_EQ(log.count(eng::LogLevel::Error), c.bad_key ? 2 : 1);
    if (c.bad_key) {
      EXPECT_TRUE(log.contains(std::string("key ") + c.bad_key)) << log.lines().front().text;
    }
    EXPECT_TRUE(log.contains(aside[0].string()));

    eng::SettingsStore reopened;
    eng::Log reopen_log;
    reopen_log.set_echo(false);
    ASSERT_TRUE(reopened.open(path_, reopen_log));
    // The replacement has to be a sound store: opening it again must not repeat the errors or the
    // move.
    EXPECT_EQ(reopen_log.count(eng::LogLevel::Error), 0);
    EXPECT_EQ(reopened.get_int("Timer"), 5);
    EXPECT_EQ(reopened.get_int("cash", -1), c.keeps_rows ? 1060 : -1);
  }
}

TEST_F(SettingsStoreTest, TruncatedStoreIsSetAsideWhole) {
  make_store(path_, 100, log_);
  fs::resize_file(path_, fs::file_size(path_) / 2);
  const std::string damaged_bytes = read_file(path_);
  {
    eng::SettingsStore store;
    // Opening succeeds despite the damage, because the broken file is moved away and a new one
    // takes its place.
    ASSERT_TRUE(store.open(path_, log_));
    store.set_int("cash", 42);
  }
  const std::vector<fs::path> aside = set_aside_files();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read_file(aside[0]), damaged_bytes);
  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path_, log_));
  EXPECT_EQ(reopened.get_int("cash"), 42);
}

TEST_F(SettingsStoreTest, LaterDamageKeepsTheEarlierSetAsideFile) {
  std::vector<std::string> expected;
  for (int run = 1; run <= 2; ++run) {
    {
      eng::SettingsStore store;
      ASSERT_TRUE(store.open(path_, log_));
      // Destroying this store flushes the value before the damage is added. The second run starts
      // from the file that the first recovery wrote.
      store.set_int("run", run);
    }
    run_sql(path_, "INSERT INTO settings VALUES('bad', 'int', 'text');");
    expected.push_back(read_file(path_));
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path_, log_));
    EXPECT_EQ(store.get_int("run"), run);
  }

  const std::vector<fs::path> aside = set_aside_files();
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {read_file(aside[0]), read_file(aside[1])};
  // Both lists are sorted because the names of the set-aside files need not follow the order of
  // the runs.
  std::sort(contents.begin(), contents.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(contents, expected);
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 4);  // per run: the bad row and the move
}

TEST_F(SettingsStoreTest, StringsThatAreNotUtf8AreRefusedAndTheKeyKeepsItsValue) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  store.set_string("name", "sniper");
  store.flush();
  // The byte 0xff can't occur in UTF-8. The write is refused, so the earlier value stays and
  // nothing becomes dirty.
  store.set_string("name", "\xff\xfe");
  store.set_string("new", "a\xc0\x80");  // an overlong NUL
  EXPECT_EQ(store.get_string("name"), "sniper");
  EXPECT_FALSE(store.has_key("new"));
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 2);
  // The log shows the bytes as escapes, in plain ASCII, and never raw.
  EXPECT_TRUE(log_.contains("\\xff\\xfe"));
}

// Runs in a child process that, when the tests run as root, drops to an unprivileged user, for
// whom the file's permissions bind. Exits 0 when the store behaved.
void run_on_read_only_file(const std::string& path) {
  // Root ignores file permissions, so the check would mean nothing without giving that up. Each
  // failing step has its own exit code, from 3 to 6, which tells where it went wrong.
  if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
  eng::Log log;
  log.set_echo(false);
  {
    eng::SettingsStore store;
    if (!store.open(path, log) || !store.read_only() || store.get_string("key0") != std::string(200, 'v')) std::_Exit(4);
    // Flushing after each of 400 changes must still produce one message and not one per frame. The
    // last value, 399, stays readable from memory.
    for (int frame = 0; frame < 400; ++frame) {
      store.set_int("cash", frame);
      store.flush();
    }
    if (store.get_int("cash") != 399) std::_Exit(5);
  }
  // Counted after the store is destroyed, so a second complaint from its final flush would show
  // here.
  const bool said_once = log.count(eng::LogLevel::Error) == 1 && log.contains("changes will not be kept");
  // Ends the child at once, without running exit handlers or static destructors inherited from the
  // test process.
  std::_Exit(said_once ? 0 : 6);
}

TEST_F(SettingsStoreTest, ReadOnlyStoreSaysOnceThatChangesWillNotBeKept) {
  make_store(path_, 1, log_);
  // The folder stays open to all, as SQLite needs to add the log's index beside a read-only file.
  for (const fs::path& folder : {dir_, fs::path(path_).parent_path()}) fs::permissions(folder, fs::perms::all);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = read_file(path_);
  // The function runs in a child process, so dropping the user and exiting don't affect the other
  // tests.
  EXPECT_EXIT(run_on_read_only_file(path_), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_file(path_), before);
}

TEST_F(SettingsStoreTest, FailedWriteBacksNameEachKeyOnce) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  store.set_int("cash", 1);
  store.flush();
  // A second connection holds the write lock, so every write-back fails after the busy wait.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  // An immediate transaction takes the write lock at once instead of at its first write.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int frame = 0; frame < 3; ++frame) {
    // The value differs each time so that every flush has something to write; the same value again
    // would leave nothing changed.
    store.set_int("cash", 10 + frame);
    store.flush();
  }
  store.set_int("Timer", 1);
  store.flush();
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 2);  // "cash" once, then "Timer" once
  EXPECT_TRUE(store.dirty());
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // With the lock gone, the pending changes go out without being set again.
  store.flush();
  EXPECT_FALSE(store.dirty());
}

// Another process holding the file's lock at start (a reader recovering a long write-ahead log, a
// tool) makes the opening wait for it rather than give up.
TEST_F(SettingsStoreTest, OpeningWaitsForALockHeldByAnotherConnection) {
  make_store(path_, 1, log_);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &holder), SQLITE_OK);
  // The exclusive transaction in exclusive locking mode shuts out readers as well as writers, so
  // even opening the store has to wait.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // From here on the connection belongs to this thread, which commits and closes it after 300 ms.
  std::thread release([holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
  });
  eng::SettingsStore store;
  // An EXPECT and not an ASSERT: returning before the join would destroy a running thread object,
  // which ends the whole program.
  EXPECT_TRUE(store.open(path_, log_));
  release.join();
  EXPECT_EQ(store.get_string("key0"), std::string(200, 'v'));
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, WithoutAUsableFolderTheStoreKeepsValuesInMemory) {
  // A plain file named "saves" makes it impossible to create the folder, even for root.
  write_file(dir_ / "saves", "a file where the folder should be");
  eng::SettingsStore store;
  EXPECT_FALSE(store.open(path_, log_));
  EXPECT_FALSE(store.persistent());
  EXPECT_GE(log_.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log_.contains(path_));
  store.set_int("cash", 5);
  store.flush();
  // Without a file there is nothing to wait for, so a flush leaves the store clean; a failed write
  // to a real file keeps it dirty.
  EXPECT_FALSE(store.dirty());
  EXPECT_EQ(store.get_int("cash"), 5);
}

TEST_F(SettingsStoreTest, FailedFlushKeepsTheChangesForTheNextTry) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  store.set_int("cash", 1);
  store.flush();

  fs::remove_all(dir_ / "saves");
  // The folder vanishes under an open store and a file blocks its name, so the store can neither
  // write nor create the folder again.
  write_file(dir_ / "saves", "a file where the folder should be");
  store.set_int("cash", 2);
  store.flush();
  EXPECT_GE(log_.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.get_int("cash"), 2);

  fs::remove(dir_ / "saves");
  // Needs no new change: the value kept from the failed try is written once the name is free, and
  // the folder is created again.
  store.flush();
  EXPECT_FALSE(store.dirty());

  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path_, log_));
  EXPECT_EQ(reopened.get_int("cash"), 2);
}

TEST_F(SettingsStoreTest, RemovedFileIsWrittenAnewWithEveryValue) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(path_, log_));
  store.set_int("cash", 1);
  store.set_string("PlayDate", "2024-05-01 13:45:09");
  store.flush();

  // On POSIX systems an open file can be unlinked and still accept writes, which would then be
  // lost. The store has to notice that the path no longer leads to its file.
  fs::remove(path_);
  store.set_float("Timer", 2.5f);
  store.flush();
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log_.contains(path_));
  EXPECT_FALSE(store.dirty());

  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path_, log_));
  // "cash" had not changed since the earlier flush, so a flush of changed keys alone would have
  // left it out of the new file.
  EXPECT_EQ(reopened.get_int("cash"), 1);
  EXPECT_EQ(reopened.get_string("PlayDate"), "2024-05-01 13:45:09");
  EXPECT_EQ(reopened.get_float("Timer"), 2.5f);
}

// Enough flushes for the log to be copied back into the file several times while writes go on.
TEST_F(SettingsStoreTest, ValuesSurviveFlushesDuringCheckpoints) {
  {
    eng::SettingsStore store;
    ASSERT_TRUE(store.open(path_, log_));
    for (int i = 0; i < 60; ++i) store.set_int("key" + std::to_string(i), i);
    // 3000 frames over 60 keys make 50 rounds. The last round starts at frame 49 * 60 = 2940, so
    // key i must end as 2940 + i.
    for (int frame = 0; frame < 3000; ++frame) {
      store.set_int("key" + std::to_string(frame % 60), frame);
      store.flush();
    }
  }
  eng::SettingsStore reopened;
  ASSERT_TRUE(reopened.open(path_, log_));
  for (int i = 0; i < 60; ++i) EXPECT_EQ(reopened.get_int("key" + std::to_string(i)), 2940 + i) << i;
  EXPECT_EQ(log_.count(eng::LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, InMemoryStoreLeavesNoFile) {
  const fs::path before = fs::current_path();
  fs::create_directories(dir_);
  // Working inside an empty folder would expose a file created under a relative name, for instance
  // one named after the in-memory marker.
  fs::current_path(dir_);
  {
    eng::SettingsStore store;
    EXPECT_TRUE(store.open(eng::SettingsStore::kInMemory, log_));
    EXPECT_FALSE(store.persistent());
    store.set_int("cash", 3);
    store.flush();
    EXPECT_EQ(store.get_int("cash"), 3);
  }
  // The old working directory comes back before the check, and before the folder is removed at the
  // end of the test.
  fs::current_path(before);
  EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace

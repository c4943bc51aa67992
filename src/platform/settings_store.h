#pragma once
// The settings store: int, float and string values by key that survive the end of the program.
//
// The truth is the in-memory table: a write is visible to the next read at once, and a read never
// touches the disk. Changes since the last flush() are written to an SQLite file in one transaction;
// the engine flushes at the end of each frame that changed something, on scene load and on quit.
// A damaged store loses only the rows that cannot be read: the file is moved aside whole and a fresh
// one holds the rest. Strings that are not UTF-8 are refused.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Log;

namespace store {
class StoreFile;
}

using StoreValue = std::variant<int32_t, float, std::string>;

// "int", "float" or "string".
std::string_view type_name(const StoreValue& value);

struct StoreEntry {
  std::string key;
  std::string_view type;  // type_name(value)
  StoreValue value;
};

class SettingsStore {
 public:
  static constexpr const char* kInMemory = ":memory:";
  // Where a store path comes from: named by the user, or the data folder's own store file. Only
  // the latter is set aside whatever it holds; a named file that is not plainly a store (it lacks the
  // store's application id) may belong to anything and is never moved or written.
  enum class PathKind { Named, Default };

  SettingsStore();
  // Flushes pending changes, so a forgotten flush on quit loses nothing.
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Loads the store file at `path` (kInMemory: nothing is kept on disk), creating it and its folders
  // when missing. A damaged file is moved aside to "<path>.damaged-<date>-<time>[-n]", whole, with an
  // error line (and one per row left out), and a fresh store takes its place with every row that
  // could be read. Returns false, with an error line, when no usable file can be had at `path`
  // (unwritable folder, file locked or unreadable, a named file that is not a store); the store then
  // keeps its values in memory only. A read-only file is loaded, with one error line saying that
  // changes will not be kept. Any values held before are replaced by the file's. `log` must outlive
  // the store.
  bool open(const std::string& path, Log& log, PathKind kind = PathKind::Named);
  // True when values come from a file (and are written back unless it is read-only).
  bool persistent() const { return persistent_; }
  bool read_only() const { return read_only_; }

  // A missing key, or one holding another type, reads as `fallback`. Reads of int and float do not
  // allocate; get_string returns a copy.
  int32_t get_int(std::string_view key, int32_t fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view fallback = {}) const;
  bool has_key(std::string_view key) const;

  // A write replaces whatever the key held, of any type. Writing the value a key already holds is
  // not a change.
  void set_int(std::string_view key, int32_t value);
  void set_float(std::string_view key, float value);
  // A string that is not UTF-8 is refused with an error line; the key keeps its value.
  void set_string(std::string_view key, std::string_view value);
  void delete_key(std::string_view key);
  void delete_all();

  // True when there are changes that flush() has not yet written. Does not allocate.
  bool dirty() const { return cleared_ || !pending_.empty(); }
  // Writes the changes since the last successful flush (upserts and deletes of the changed keys
  // only) in one transaction. On failure it logs an error line and keeps the changes for the next
  // flush; it never throws. When the file has been removed, a new one is written with every value.
  void flush();

  // Every key with its value, sorted by key (byte order, which is code point order for UTF-8).
  std::vector<StoreEntry> entries() const;

 private:
  // A key's value; none marks a deletion still to be written.
  struct Slot {
    std::optional<StoreValue> value;
    bool pending = false;
  };
  using Slots = std::map<std::string, Slot, std::less<>>;

  const StoreValue* find(std::string_view key) const;
  // The key's slot, made when missing, for a write of `value`; slots_.end() when it already holds it.
  template <class T>
  Slots::iterator slot_for_write(std::string_view key, const T& value);
  void mark_pending(Slots::iterator it);
  bool reopen_file();
  bool write_changes();
  void report_failed_keys(const std::string& reason);
  void forget_written_changes();

  Slots slots_;
  std::vector<Slots::iterator> pending_;  // slots changed since the last flush, each once
  bool cleared_ = false;                  // delete_all() since the last flush
  bool rewrite_all_ = false;              // the next flush writes every value to a new file
  bool persistent_ = false;
  bool read_only_ = false;
  PathKind kind_ = PathKind::Named;
  std::set<std::string, std::less<>> failed_keys_;  // named in a failed write-back line already
  std::string path_;
  Log* log_ = nullptr;
  std::unique_ptr<store::StoreFile> file_;
};

}  // namespace eng

/*
 * Keeps settings in memory and saves changes to a store file, one transaction per flush. Getters
 * read slots_ alone; setters and delete_key() change a slot and list its iterator in pending_,
 * which flush() turns into upserts and erases. Changes to a writable file are forgotten only after
 * a commit, so a later flush() retries a failed save. Without such a file, flush() just drops the
 * bookkeeping and the values last for the run.
 */
#include "platform/settings_store.h"

#include <bit>
#include <exception>

#include <fmt/format.h>

#include "platform/internal/store/store_file.h"
#include "platform/log.h"
#include "platform/text_checks.h"

namespace eng {

namespace {

constexpr const char* kSource = "SettingsStore";

// Same type and same value; floats by their bits, so -0 replaces 0 and a NaN equals itself.
bool holds(const StoreValue& stored, int32_t value) {
  const auto* i = std::get_if<int32_t>(&stored);
  return i != nullptr && *i == value;
}
bool holds(const StoreValue& stored, float value) {
  const auto* f = std::get_if<float>(&stored);
  return f != nullptr && std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(value);
}
bool holds(const StoreValue& stored, std::string_view value) {
  const auto* s = std::get_if<std::string>(&stored);
  return s != nullptr && *s == value;
}

}  // namespace

// The cases follow the order of the alternatives in StoreValue, so reordering those changes the
// names given here.
std::string_view type_name(const StoreValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() { flush(); }

bool SettingsStore::open(const std::string& path, Log& log, PathKind kind) {
  // Must come first: it still needs the old file, path and log to save what is pending there.
  flush();
  file_.reset();
  slots_.clear();
  pending_.clear();
  cleared_ = false;
  rewrite_all_ = false;
  log_ = &log;
  path_ = path;
  kind_ = kind;
  persistent_ = false;
  read_only_ = false;
  failed_keys_.clear();
  // Asking for memory only counts as success, an empty path as an error; both leave persistent_
  // false, so flush() writes no file.
  if (path == kInMemory) return true;
  if (path.empty()) {
    log.error(kSource, "no settings file named; settings stay in memory");
    return false;
  }
  std::vector<store::StoredRow> rows;
  file_ = store::StoreFile::open(path, kind, log, rows);
  if (!file_) {
    // The reason is the error line before this one.
    log.info(kSource, fmt::format("settings stay in memory for this run instead of {}", path));
    return false;
  }
  persistent_ = true;
  read_only_ = file_->read_only();
  if (read_only_) log.error(kSource, fmt::format("settings file {} is read-only: changes will not be kept", path));
  // The end hint affects only speed: it pays off when rows come in ascending key order. Loaded
  // slots are not marked pending, as the file already holds them.
  for (store::StoredRow& row : rows) slots_.emplace_hint(slots_.end(), std::move(row.key), Slot{std::move(row.value)});
  return true;
}

// A deleted key can keep a slot without a value until its erase is flushed, so finding a slot does
// not yet mean the key exists.
const StoreValue* SettingsStore::find(std::string_view key) const {
  const auto it = slots_.find(key);
  return it != slots_.end() && it->second.value ? &*it->second.value : nullptr;
}

// Types are not converted: a key holding the float 2.0 gives the fallback here, just as a missing
// key does.
int32_t SettingsStore::get_int(std::string_view key, int32_t fallback) const {
  const StoreValue* value = find(key);
  const auto* i = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
  return i != nullptr ? *i : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
  const StoreValue* value = find(key);
  const auto* f = value != nullptr ? std::get_if<float>(value) : nullptr;
  return f != nullptr ? *f : fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
  const StoreValue* value = find(key);
  const auto* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : std::string(fallback);
}

bool SettingsStore::has_key(std::string_view key) const { return find(key) != nullptr; }

// Returns the slot to fill, or end() when the key already holds this very value, so setting the
// same value every frame causes no write. A new key gets an empty slot, which the caller fills and
// passes to mark_pending().
template <class T>
SettingsStore::Slots::iterator SettingsStore::slot_for_write(std::string_view key, const T& value) {
  auto it = slots_.find(key);
  if (it == slots_.end()) return slots_.emplace(std::string(key), Slot{}).first;
  if (it->second.value && holds(*it->second.value, value)) return slots_.end();
  return it;
}

// The flag keeps a slot in pending_ at most once: setting a key three times between flushes writes
// one row, with the last value. forget_written_changes() relies on this when it erases slots.
void SettingsStore::mark_pending(Slots::iterator it) {
  if (it->second.pending) return;
  it->second.pending = true;
  pending_.push_back(it);
}

void SettingsStore::set_int(std::string_view key, int32_t value) {
  const auto it = slot_for_write(key, value);
  if (it == slots_.end()) return;
  it->second.value = value;
  mark_pending(it);
}

void SettingsStore::set_float(std::string_view key, float value) {
  const auto it = slot_for_write(key, value);
  if (it == slots_.end()) return;
  it->second.value = value;
  mark_pending(it);
}

void SettingsStore::set_string(std::string_view key, std::string_view value) {
  if (!valid_utf8(value)) {
    if (log_ != nullptr)
      log_->error(kSource, fmt::format("refused a value for {} that is not UTF-8 text: {}; the key keeps its value",
                                       quote(key), quote(value)));
    return;
  }
  const auto it = slot_for_write(key, value);
  if (it == slots_.end()) return;
  std::optional<StoreValue>& slot = it->second.value;
  if (slot && std::holds_alternative<std::string>(*slot)) {
    std::get<std::string>(*slot).assign(value);  // reuses the string's buffer
  } else {
    slot = StoreValue(std::string(value));
  }
  mark_pending(it);
}

void SettingsStore::delete_key(std::string_view key) {
  const auto it = slots_.find(key);
  if (it == slots_.end() || !it->second.value) return;
  // The empty slot stays as a marker, which write_changes() turns into an erase of the row.
  it->second.value.reset();
  mark_pending(it);
}

// pending_ holds iterators into slots_, so both must be emptied together. cleared_ makes the next
// save erase all rows before it writes the keys set since.
void SettingsStore::delete_all() {
  if (slots_.empty()) return;
  slots_.clear();
  pending_.clear();
  cleared_ = true;
}

void SettingsStore::flush() {
  if (!dirty()) return;
  if (!persistent_ || read_only_) {
    forget_written_changes();
    return;
  }
  // The destructor also flushes, and an exception leaving it would end the program.
  try {
    if ((file_ == nullptr || !file_->still_at_path()) && !reopen_file()) return;
    if (write_changes()) forget_written_changes();
  } catch (const std::exception& e) {
    log_->error(kSource, std::string("cannot save settings: ") + e.what());
  }
}

// The file was removed or replaced under the store: start a new one and write everything to it.
bool SettingsStore::reopen_file() {
  if (file_ != nullptr) {
    log_->error(kSource, fmt::format("settings file {} was removed or replaced; writing all settings anew", path_));
    file_.reset();
  }
  // Set before the open so that it outlasts a failed one: a later flush() finds file_ null, tries
  // again and still writes every slot.
  rewrite_all_ = true;
  std::vector<store::StoredRow> ignored;
  file_ = store::StoreFile::open(path_, kind_, *log_, ignored);
  return file_ != nullptr;
}

// Each step runs only while the ones before it succeeded, and a failure rolls the whole
// transaction back. After delete_all() and then setting "a", this erases all rows and upserts "a"
// alone.
bool SettingsStore::write_changes() {
  store::SqlResult result = file_->begin();
  if (result.ok() && (cleared_ || rewrite_all_)) result = file_->erase_all();
  if (rewrite_all_) {
    for (auto it = slots_.begin(); result.ok() && it != slots_.end(); ++it)
      if (it->second.value) result = file_->upsert(it->first, *it->second.value);
  } else {
    for (auto it = pending_.begin(); result.ok() && it != pending_.end(); ++it) {
      const Slot& slot = (*it)->second;
      result = slot.value ? file_->upsert((*it)->first, *slot.value) : file_->erase((*it)->first);
    }
  }
  if (result.ok()) result = file_->commit();
  if (result.ok()) {
    failed_keys_.clear();
    return true;
  }
  file_->rollback();
  report_failed_keys(result.message);
  return false;
}

// A failing disk fails every frame's write-back: one line names each key the first time only.
void SettingsStore::report_failed_keys(const std::string& reason) {
  std::string keys;
  size_t named = 0;
  const auto name = [&](std::string_view key) {
    // Keys reported since the last successful save are skipped and not counted.
    if (!failed_keys_.emplace(key).second) return;
    // With 12 new keys, ten are named and the line ends in "and 2 more".
    if (named++ < 10) keys += (keys.empty() ? "" : ", ") + quote(key);
  };
  if (cleared_ || rewrite_all_) {
    for (const auto& [key, slot] : slots_) name(key);
  } else {
    for (const Slots::iterator it : pending_) name(it->first);
  }
  if (named == 0) return;
  if (named > 10) keys += fmt::format(" and {} more", named - 10);
  log_->error(kSource, fmt::format("cannot save {} to {}: {}; keeping the changes for the next try", keys, path_,
                                   excerpt(reason)));
}

void SettingsStore::forget_written_changes() {
  for (const Slots::iterator it : pending_) {
    if (it->second.value) {
      it->second.pending = false;
    } else {
      slots_.erase(it);
    }
  }
  pending_.clear();
  cleared_ = false;
  rewrite_all_ = false;
}

std::vector<StoreEntry> SettingsStore::entries() const {
  std::vector<StoreEntry> list;
  list.reserve(slots_.size());
  for (const auto& [key, slot] : slots_)
    if (slot.value) list.push_back(StoreEntry{key, type_name(*slot.value), *slot.value});
  return list;
}

}  // namespace eng

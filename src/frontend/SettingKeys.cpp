/*
 * Passes typed reads and writes on to the engine's settings store, giving the key's own missing
 * value unless the caller names another. Numbered keys are built in a fixed buffer and lent out as
 * ordinary keys for the length of a call.
 */
#include "frontend/SettingKeys.h"

#include <charconv>
#include <limits>

#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/settings_store.h"

namespace keys {
namespace {

eng::SettingsStore& store() { return eng::Engine::current().store(); }

// Row 0 is mission 2 and row 18 is mission 20, so the order of the names must follow the mission
// numbers.
constexpr std::array<IntKey, kLastMission - kFirstLockedMission + 1> kMissionUnlocks{{
    {"Level2", 0},  {"Level3", 0},  {"Level4", 0},  {"Level5", 0},  {"Level6", 0},
    {"Level7", 0},  {"Level8", 0},  {"Level9", 0},  {"Level10", 0}, {"Level11", 0},
    {"Level12", 0}, {"Level13", 0}, {"Level14", 0}, {"Level15", 0}, {"Level16", 0},
    {"Level17", 0}, {"Level18", 0}, {"Level19", 0}, {"Level20", 0},
}};

}  // namespace

// Of the 32 characters 20 are kept for the number, which leaves 12 for the prefix. Since this is
// checked first, to_chars has room for any number and its error code needs no test.
NumberedIntKey::NumberedIntKey(std::string_view prefix, int64_t number, int32_t missing) : missing_(missing) {
  // The longest number, "-9223372036854775808", takes 20 characters.
  if (prefix.size() > text_.size() - 20) eng::fault("key prefix \"" + std::string(prefix) + "\" is too long");
  // copy returns the count of characters written, so end lands just behind the prefix. "level"
  // with 12 gives a size of 7; no terminator is stored.
  char* end = prefix.copy(text_.data(), prefix.size()) + text_.data();
  end = std::to_chars(end, text_.data() + text_.size(), number).ptr;
  size_ = static_cast<size_t>(end - text_.data());
}

int32_t read(const IntKey& key) { return store().get_int(key.name, key.missing); }
int32_t read(const IntKey& key, int32_t missing) { return store().get_int(key.name, missing); }
int32_t read(const NumberedIntKey& key) { return read(key.key()); }
float read(const FloatKey& key) { return store().get_float(key.name, key.missing); }
float read(const FloatKey& key, float missing) { return store().get_float(key.name, missing); }
std::string read(const StringKey& key) { return store().get_string(key.name, key.missing); }
std::string read(const StringKey& key, std::string_view missing) { return store().get_string(key.name, missing); }
void write(const IntKey& key, int32_t value) { store().set_int(key.name, value); }
void write(const NumberedIntKey& key, int32_t value) { write(key.key(), value); }
void write(const FloatKey& key, float value) { store().set_float(key.name, value); }
void write(const StringKey& key, std::string_view value) { store().set_string(key.name, value); }

int32_t saturating_add(int32_t a, int32_t b) {
  // Two 32-bit values cannot overflow a 64-bit sum, so the limits can be tested afterwards:
  // 2147483647 plus 5 gives 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// A missing key counts as its default, so adding 10 to absent cash stores 10.
void add(const IntKey& key, int32_t amount) { write(key, saturating_add(read(key), amount)); }

const IntKey& mission_unlock(int mission) {
  // Widening before the subtraction keeps even the smallest int from overflowing on its way to the
  // range check.
  return eng::at(kMissionUnlocks, static_cast<long long>(mission) - kFirstLockedMission);
}

NumberedIntKey level_stars(int64_t level) { return NumberedIntKey("level", level, 0); }

}  // namespace keys

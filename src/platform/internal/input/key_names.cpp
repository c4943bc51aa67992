// Key and axis names to their enumerations, by binary search over a table sorted once.
#include <algorithm>
#include <array>
#include <utility>

#include "platform/input.h"

namespace eng {
namespace {

// Spells each entry of ENG_KEY_LIST as text. A key's number is its index here, so the list must
// run in the order of the Key enumeration.
constexpr std::string_view kKeyNames[] = {
#define ENG_KEY_NAME(name) #name,
    ENG_KEY_LIST(ENG_KEY_NAME)
#undef ENG_KEY_NAME
};
// Catches a differing count, but not a differing order.
static_assert(std::size(kKeyNames) == kKeyCount);

using NameAndKey = std::pair<std::string_view, Key>;

const std::array<NameAndKey, kKeyCount>& keys_by_name() {
  // Built on the first lookup; the language makes this initialisation happen once even with
  // several threads.
  static const std::array<NameAndKey, kKeyCount> table = [] {
    std::array<NameAndKey, kKeyCount> sorted{};
    for (int i = 0; i < kKeyCount; ++i) sorted[i] = {kKeyNames[i], static_cast<Key>(i)};
    std::sort(sorted.begin(), sorted.end());
    return sorted;
  }();
  return table;
}

// The position is the Axis value, so the order must match that enumeration.
constexpr std::string_view kAxisNames[kAxisCount] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y",
                                                     "Mouse ScrollWheel"};

}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
  const auto& table = keys_by_name();
  auto it = std::lower_bound(table.begin(), table.end(), name,
                             [](const NameAndKey& entry, std::string_view n) { return entry.first < n; });
  // lower_bound gives the first name not less than the one sought, which may be a different name,
  // hence the comparison. Matching is case-sensitive.
  if (it == table.end() || it->first != name) return std::nullopt;
  return it->second;
}

// Does no range check: key must be a real enumerator.
std::string_view key_name(Key key) { return kKeyNames[static_cast<int>(key)]; }

std::optional<Key> mouse_button_key(int button) {
  if (button < 0 || button >= kMouseButtonCount) return std::nullopt;
  // Relies on the mouse buttons being consecutive, so that 1 gives Mouse1.
  return static_cast<Key>(static_cast<int>(Key::Mouse0) + button);
}

std::optional<Axis> axis_from_name(std::string_view name) {
  for (int i = 0; i < kAxisCount; ++i)
    if (kAxisNames[i] == name) return static_cast<Axis>(i);
  return std::nullopt;
}

}  // namespace eng

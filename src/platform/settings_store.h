#pragma once
#include <string>
#include <variant>
#include <vector>
#include "platform/log.h"
namespace eng {
struct StoreEntry { std::string key; std::string type; std::variant<int, float, std::string> value; };
class SettingsStore {
 public:
  bool open(const std::string&, Log&) { return true; }
  bool dirty() const { return false; }
  void flush() {}
  std::vector<StoreEntry> entries() const { return {}; }
};
}  // namespace eng

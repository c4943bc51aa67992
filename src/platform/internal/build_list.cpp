/*
 * Loads one program's build list from JSON and finds entries by build number or scene name. An
 * entry's position in the vector is its build number, which load enforces and by_index relies on.
 * load returns nothing on success and a message at the first bad entry.
 */
#include "platform/internal/build_list.h"

#include <nlohmann/json.hpp>

#include "platform/internal/files.h"

namespace eng {

std::optional<std::string> BuildList::load(const std::filesystem::path& file, const std::string& program) {
  // Cleared before reading, so a failed load does not keep the old list; a fault at entry 2 leaves
  // entries 0 and 1.
  entries_.clear();
  std::string error;
  const std::optional<nlohmann::json> parsed = read_json_file(file, error);
  if (!parsed) return file.string() + ": " + error;
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object() || !doc.contains(program) || !doc[program].is_array())
    return file.string() + ": no build list for the program \"" + program + "\"";
  const auto& list = doc[program];
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    if (!e.is_object() || !e.contains("scene") || !e["scene"].is_string() || !e.contains("file") ||
        !e["file"].is_string())
      return file.string() + ": " + program + " build " + std::to_string(i) +
             " needs \"scene\" and \"file\" strings";
    // "build" may be left out, but when present it must equal the position.
    if (e.contains("build") && e["build"] != i)
      return file.string() + ": " + program + " entry " + std::to_string(i) + " says build " + json_excerpt(e["build"]) +
             "; builds are listed in order from 0";
    BuildEntry b;
    b.build = static_cast<int>(i);
    b.scene = e["scene"];
    b.file = e["file"];
    entries_.push_back(std::move(b));
  }
  return std::nullopt;
}

const BuildEntry* BuildList::by_index(int build) const {
  return build >= 0 && build < count() ? &entries_[static_cast<size_t>(build)] : nullptr;
}

// With duplicate scene names the first entry wins.
const BuildEntry* BuildList::by_name(std::string_view scene) const {
  for (const auto& e : entries_)
    if (e.scene == scene) return &e;
  return nullptr;
}

}  // namespace eng

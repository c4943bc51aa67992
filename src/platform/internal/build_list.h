#pragma once
// The build list of one program: build index to scene name and file, read from scenes/builds.json.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct BuildEntry {
  int build = 0;
  std::string scene;
  std::string file;  // relative to the scenes folder
};

class BuildList {
 public:
  // Reads the program's list; an unreadable or malformed list is an error string.
  std::optional<std::string> load(const std::filesystem::path& file, const std::string& program);
  const BuildEntry* by_index(int build) const;
  const BuildEntry* by_name(std::string_view scene) const;
  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<BuildEntry>& entries() const { return entries_; }

 private:
  std::vector<BuildEntry> entries_;
};

}  // namespace eng

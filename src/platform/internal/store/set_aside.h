#pragma once
// Moves a damaged store file out of the way, keeping it for inspection.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace eng::store {

// "<path>.damaged-YYYYmmdd-HHMMSS" for the local time `now`, with "-2", "-3", ... appended when that
// name (or its journal) is taken, so no earlier set-aside file is ever replaced.
std::filesystem::path set_aside_name(const std::filesystem::path& path, std::time_t now);

// Renames the file and its write-ahead log to set_aside_name() and drops its shared-memory index.
// Returns the new name, or none with `error` set.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path, std::string& error);

}  // namespace eng::store

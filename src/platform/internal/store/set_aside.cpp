/*
 * Renames a damaged store file to a free, time-stamped name and takes its "-wal" log along, which
 * clears the old path for a fresh store. The main file moves first, the log second; the "-shm"
 * index is just deleted, since SQLite can rebuild it.
 */
#include "platform/internal/store/set_aside.h"

#include <system_error>

#include <fmt/format.h>

namespace eng::store {

namespace {

std::filesystem::path with_suffix(const std::filesystem::path& path, const char* suffix) {
  return std::filesystem::path(path.native() + suffix);
}

// The "-wal" name counts too: set_aside() may rename a log onto it, and a rename replaces an
// existing file.
bool taken(const std::filesystem::path& name) {
  std::error_code ec;
  return std::filesystem::exists(name, ec) || std::filesystem::exists(with_suffix(name, "-wal"), ec) || ec;
}

}  // namespace

std::filesystem::path set_aside_name(const std::filesystem::path& path, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = fmt::format("{}.damaged-{}", path.native(), stamp);
  std::filesystem::path name = base;
  for (int n = 2; taken(name); ++n) name = fmt::format("{}-{}", base, n);
  return name;
}

std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path, std::string& error) {
  const std::filesystem::path aside = set_aside_name(path, std::time(nullptr));
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  // A log left beside the fresh file would be replayed into it; it belongs to the damaged one.
  const std::filesystem::path wal = with_suffix(path, "-wal");
  if (std::filesystem::exists(wal, ec)) {
    std::filesystem::rename(wal, with_suffix(aside, "-wal"), ec);
    // A log that cannot be moved is deleted instead. The removal overwrites ec, so the call fails
    // only if that fails too, and by then the main file has already been renamed.
    if (ec) std::filesystem::remove(wal, ec);
    if (ec) {
      error = fmt::format("its write-ahead log {} stays in the way: {}", wal.native(), ec.message());
      return std::nullopt;
    }
  }
  std::filesystem::remove(with_suffix(path, "-shm"), ec);
  return aside;
}

}  // namespace eng::store

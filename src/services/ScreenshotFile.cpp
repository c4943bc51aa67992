/*
 * Derives a picture's path from the clock and stores bytes in two stages, a ".part" file and then
 * a rename.
 */
#include "services/ScreenshotFile.h"

#include <fstream>
#include <system_error>

#include "platform/date_time.h"
#include "platform/engine.h"

// The name is only as fine as a second: two calls within one second give the same path.
std::filesystem::path screenshot_path() {
  const std::string name = eng::format_date(eng::Engine::current().local_now(), "yyyy-MM-dd-HHmmss") + ".png";
  return std::filesystem::path(eng::Application::data_path()) / name;
}

std::string write_replacing(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
  // Staying in the target's folder lets the rename avoid crossing file systems.
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error still shows in the test below.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return "cannot write " + temporary.string();
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // A second code keeps the rename's reason in ec for the message.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return "cannot rename " + temporary.string() + " to " + file.filename().string() + ": " + ec.message();
  }
  return "";
}

// The engine layer names no game: the program, the window title and the touch controls' names come
// from the executables and the scenes. Reads the engine's own sources.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(EngineSources, HoldNoGameNameAsAStringLiteral) {
  const fs::path root = fs::path(SNIPER_SOURCE_DIR) / "src" / "platform";
  ASSERT_TRUE(fs::is_directory(root)) << root;
  const char* game_names[] = {"\"Fire\"", "\"MouseLook\"", "\"Sniper\"", "\"sniper\""};
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp" && ext != ".txt") continue;
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (const char* name : game_names)
      EXPECT_EQ(source.find(name), std::string::npos) << entry.path() << " names " << name;
  }
  EXPECT_GT(files, 0);
}

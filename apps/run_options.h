#pragma once
// The command line of the sniper executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sniper {

struct RunOptions {
  bool headless = false;
  bool verbose = false;
  bool touch = false;
  std::string program = "sniper";
  std::string clock;  // "yyyy-MM-dd HH:mm:ss"; empty: the machine's local time
  std::string data_dir;
  std::string shipped_dir;  // empty: the source tree's shipped/
  std::optional<int> build;
  std::string scene;
  std::string scene_file;
  std::optional<int> as_build;
  std::optional<int64_t> frames;
  double dt = 1.0 / 60.0;
  int width = 1280;
  int height = 720;
  uint32_t seed = 0;
  std::string input;
  std::string store;
  std::string report;
  int64_t hash_every = 0;  // the state hash every this many frames; 0: only the final one
  std::vector<std::string> watch;
  std::string screenshot;
  std::string ads = "none";  // what the stand-in ad and video services answer
};

// Parses the command line. On a bad option it returns the one line to print and exit code 2; for
// --help the help text and exit code 0.
struct ParseResult {
  std::optional<RunOptions> options;
  std::string message;
  int exit_code = 0;
};
ParseResult parse_run_options(int argc, char** argv);

// The user's data folder: $XDG_DATA_HOME/sniper, else ~/.local/share/sniper.
std::string default_data_dir();

}  // namespace sniper

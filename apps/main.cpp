// The sniper executable: parses the command line and runs the game.
#include <cstdio>

#include "headless_run.h"
#include "run_options.h"

int main(int argc, char** argv) {
  sniper::ParseResult parsed = sniper::parse_run_options(argc, argv);
  if (!parsed.options) {
    std::fprintf(parsed.exit_code == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exit_code;
  }
  return sniper::run_game(*parsed.options);
}

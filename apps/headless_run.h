#pragma once
// Runs the game from the command line's options: start scene, frames, input script, report.
#include "run_options.h"

namespace sniper {

// Returns the process exit code: 0 after a clean run, 2 when the start-up input could not be used.
int run_game(const RunOptions& options);

}  // namespace sniper

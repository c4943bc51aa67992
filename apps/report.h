#pragma once
// The JSON report of a run: where it ended, time, the store, texts, the log, scene loads, host
// calls, the game's shared static state, the state hash and the watched objects.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace sniper {

// The state hash after a frame (--hash-every).
struct FrameHash {
  int64_t frame = 0;
  uint64_t hash = 0;
};

nlohmann::json make_report(eng::Engine& engine, int64_t frames, const std::vector<std::string>& watch,
                           const std::vector<FrameHash>& hashes = {});

}  // namespace sniper

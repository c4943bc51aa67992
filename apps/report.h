#pragma once
// The JSON report of a run: where it ended, time, the store, texts, the log, scene loads, host
// calls, the game's shared static state and the watched objects.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"

namespace sniper {

nlohmann::json make_report(eng::Engine& engine, int64_t frames, const std::vector<std::string>& watch);

}  // namespace sniper

#pragma once
// The engine of a benchmark that plays the sniper program's builds.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace bench {

// Quiet, the sniper build list, the navigation meshes baked at build time.
eng::EngineOptions sniper_options();

// Loads a build; when it does not load, the benchmark is skipped with the engine's last log line.
bool load_build(benchmark::State& state, eng::Engine& engine, int build);

}  // namespace bench

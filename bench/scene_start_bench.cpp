// The headless start of the range, from a new engine to the end of its first frame: its navigation
// mesh read from the build's baked folder, against the same start building the mesh with Recast.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/internal/navigation/navigation_service.h"
#include "platform/internal/world.h"

namespace {

void start_range(benchmark::State& state, bool baked) {
  for (auto _ : state) {
    eng::EngineOptions options;
    options.echo_log = false;
    if (baked) options.navmesh_dir = SNIPER_NAVMESH_DIR;
    auto engine = std::make_unique<eng::Engine>(options);
    if (!engine->load_scene_now("range")) {
      state.SkipWithError("the range did not load");
      return;
    }
    engine->run_frame(1.0 / 60);
    state.PauseTiming();
    const int builds = engine->world().service<eng::NavigationService>().builds();
    engine.reset();
    state.ResumeTiming();
    if (builds != (baked ? 0 : 1)) {
      state.SkipWithError(baked ? "the range's mesh was not read from its baked file" : "the range's mesh was not built");
      return;
    }
  }
}

void BM_RangeStartBaked(benchmark::State& state) { start_range(state, true); }
void BM_RangeStartFresh(benchmark::State& state) { start_range(state, false); }

}  // namespace

BENCHMARK(BM_RangeStartBaked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeStartFresh)->Unit(benchmark::kMillisecond);

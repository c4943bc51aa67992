// Steady frames of the busy streets beside the same scenes held still, in one run: build 3 with its
// two crowds (each a leader on a path mover and two figures copying its clip) and build 15 with the
// convoy script and its three vehicles, against the same frames with those behaviours and their
// movers switched off. Heap allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <functional>

#include "allocation_counter.h"
#include "sniper_engine.h"
#include "missions/BezierMover.h"
#include "missions/Crowd.h"
#include "missions/Level20.h"
#include "player/AnimationClone.h"
#include "platform/engine.h"

namespace {

constexpr double kFrame = 1.0 / 300;
// A fixed count keeps every run inside the part of the mission where nothing ends it.
constexpr int64_t kFrames = 6000;

void steady_frames(benchmark::State& state, int build, const std::function<void(eng::Engine&)>& hold) {
  eng::Engine engine(bench::sniper_options());
  if (!bench::load_build(state, engine, build)) return;
  for (int i = 0; i < 1200; ++i) engine.run_frame(kFrame);  // past the fly-in
  hold(engine);
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) engine.run_frame(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void crowds_off(eng::Engine& engine) {
  for (const char* crowd : {"Crowd1", "Crowd2"}) {
    eng::GameObject& leader = *engine.find(crowd);
    leader.require_component<Crowd>().set_enabled(false);
    leader.require_component<BezierMover>().set_enabled(false);
    for (eng::Transform* member : leader.transform().children())
      if (auto* clone = member->game_object().get_component<AnimationClone>()) clone->set_enabled(false);
  }
}

void convoy_off(eng::Engine& engine) {
  engine.find("Mission")->require_component<Level20>().set_enabled(false);
  for (const char* vehicle : {"FrontCar", "TailCar", "EscortBike"})
    engine.find(vehicle)->require_component<BezierMover>().set_enabled(false);
}

void BM_SteadyFrameBuild3Crowds(benchmark::State& state) { steady_frames(state, 3, [](eng::Engine&) {}); }
void BM_SteadyFrameBuild3CrowdsHeld(benchmark::State& state) { steady_frames(state, 3, crowds_off); }
void BM_SteadyFrameBuild15Convoy(benchmark::State& state) { steady_frames(state, 15, [](eng::Engine&) {}); }
void BM_SteadyFrameBuild15ConvoyHeld(benchmark::State& state) { steady_frames(state, 15, convoy_off); }

BENCHMARK(BM_SteadyFrameBuild3Crowds)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK(BM_SteadyFrameBuild3CrowdsHeld)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK(BM_SteadyFrameBuild15Convoy)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK(BM_SteadyFrameBuild15ConvoyHeld)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace

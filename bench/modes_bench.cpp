// Steady frames of the two open-ended modes beside the same scenes without their spawned people, in
// one run: survival (build 1) with its four attackers walking up from the street, and free mode
// (build 2) with its eight wanderers in the park, against the same frames with the spawners off and
// the attackers or wanderers switched off. Heap allocations per frame are reported as a counter.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "allocation_counter.h"
#include "sniper_engine.h"
#include "missions/Spawner.h"
#include "platform/engine.h"

namespace {

constexpr double kFrame = 1.0 / 300;
// The attackers come one every 3 s: the fourth is up after 12 s, and the measured frames end before
// the first reaches its firing range (each shot creates a bullet).
constexpr int kSurvivalWarmUp = 3700;
constexpr int64_t kSurvivalFrames = 1500;
constexpr int kFreeModeWarmUp = 1200;  // past the wanderers' first choices
constexpr int64_t kFreeModeFrames = 6000;

// The spawners stop and whatever carries their templates' tags is switched off.
void spawned_people_off(eng::Engine& engine) {
  for (Spawner* spawner : engine.find_objects_of_type<Spawner>()) {
    spawner->set_enabled(false);
    for (eng::GameObject* person : engine.find_all_with_tag(spawner->Objectman->tag())) person->set_active(false);
  }
}

// The people up: the objects with a spawner's tag (the two survival spawners share theirs).
int count_tagged(eng::Engine& engine) {
  std::set<std::string> tags;
  for (Spawner* spawner : engine.find_objects_of_type<Spawner>()) tags.insert(spawner->Objectman->tag());
  int n = 0;
  for (const std::string& tag : tags) n += static_cast<int>(engine.find_all_with_tag(tag).size());
  return n;
}

void steady_frames(benchmark::State& state, int build, int warm_up, bool held) {
  eng::Engine engine(bench::sniper_options());
  if (!bench::load_build(state, engine, build)) return;
  for (int i = 0; i < warm_up; ++i) engine.run_frame(kFrame);
  state.counters["people"] = count_tagged(engine);
  if (held) spawned_people_off(engine);
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) engine.run_frame(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_SteadyFrameSurvivalFourAttackers(benchmark::State& state) { steady_frames(state, 1, kSurvivalWarmUp, false); }
void BM_SteadyFrameSurvivalHeld(benchmark::State& state) { steady_frames(state, 1, kSurvivalWarmUp, true); }
void BM_SteadyFrameFreeModeEightWanderers(benchmark::State& state) { steady_frames(state, 2, kFreeModeWarmUp, false); }
void BM_SteadyFrameFreeModeHeld(benchmark::State& state) { steady_frames(state, 2, kFreeModeWarmUp, true); }

BENCHMARK(BM_SteadyFrameSurvivalFourAttackers)->Unit(benchmark::kMicrosecond)->Iterations(kSurvivalFrames);
BENCHMARK(BM_SteadyFrameSurvivalHeld)->Unit(benchmark::kMicrosecond)->Iterations(kSurvivalFrames);
BENCHMARK(BM_SteadyFrameFreeModeEightWanderers)->Unit(benchmark::kMicrosecond)->Iterations(kFreeModeFrames);
BENCHMARK(BM_SteadyFrameFreeModeHeld)->Unit(benchmark::kMicrosecond)->Iterations(kFreeModeFrames);

}  // namespace

// The menu's per-frame reads of the 19 mission unlock keys: through the key table's family function,
// and, in the same run, with the keys spelled as literals straight at the store (the raw baseline).
#include <string>

#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "frontend/SettingKeys.h"
#include "platform/engine.h"
#include "platform/settings_store.h"

namespace {

// An engine whose store holds a first run's worth of keys, with some missions open.
struct MenuStore {
  MenuStore() {
    eng::SettingsStore& store = engine.store();
    for (const char* key : {"cash", "selectedgun", "gun1", "FreeScore", "firsttimer", "Active", "first", "d", "tc"})
      store.set_int(key, 1);
    for (const char* key : {"Timer", "statictimer", "rewardedtimer", "spintimer"}) store.set_float(key, 30);
    for (const char* key : {"PlayDate", "time", "timeHr"}) store.set_string(key, "2026-05-01 10:00:00");
    for (int mission = 2; mission <= 9; ++mission) store.set_int("Level" + std::to_string(mission), 1);
  }
  static eng::EngineOptions quiet() {
    eng::EngineOptions o;
    o.echo_log = false;
    return o;
  }
  eng::Engine engine{quiet()};
};

void report_allocations(benchmark::State& state, int64_t before) {
  const double reads = static_cast<double>(state.iterations()) * 19;
  state.counters["allocs_per_read"] = static_cast<double>(bench::g_allocations.load() - before) / reads;
}

void BM_UnlockKeysThroughTheFamily(benchmark::State& state) {
  MenuStore menu;
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) {
    int open = 0;
    for (int mission = keys::kFirstLockedMission; mission <= keys::kLastMission; ++mission)
      open += keys::read(keys::mission_unlock(mission));
    benchmark::DoNotOptimize(open);
  }
  report_allocations(state, before);
}
BENCHMARK(BM_UnlockKeysThroughTheFamily);

void BM_UnlockKeysAsLiterals(benchmark::State& state) {
  MenuStore menu;
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) {
    eng::SettingsStore& s = eng::Engine::current().store();
    int open = s.get_int("Level2", 0) + s.get_int("Level3", 0) + s.get_int("Level4", 0) + s.get_int("Level5", 0) +
               s.get_int("Level6", 0) + s.get_int("Level7", 0) + s.get_int("Level8", 0) + s.get_int("Level9", 0) +
               s.get_int("Level10", 0) + s.get_int("Level11", 0) + s.get_int("Level12", 0) + s.get_int("Level13", 0) +
               s.get_int("Level14", 0) + s.get_int("Level15", 0) + s.get_int("Level16", 0) + s.get_int("Level17", 0) +
               s.get_int("Level18", 0) + s.get_int("Level19", 0) + s.get_int("Level20", 0);
    benchmark::DoNotOptimize(open);
  }
  report_allocations(state, before);
}
BENCHMARK(BM_UnlockKeysAsLiterals);

}  // namespace

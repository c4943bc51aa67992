// The Spawner's per-frame count of the objects carrying its template's tag, over 500 tagged
// objects, beside a plain loop over the same objects comparing their tags; heap allocations per
// call are reported as a counter.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "allocation_counter.h"
#include "missions/Spawner.h"
#include "platform/engine.h"

namespace {

constexpr int kTagged = 500;

// 500 objects tagged "Enemy" and a Spawner of an "Enemy" template whose limit is never reached and
// whose delay never passes, so that each update is the count and the time test.
std::string scene() {
  std::string objects;
  for (int i = 0; i < kTagged; ++i) objects += R"({"name": "E)" + std::to_string(i) + R"(", "tag": "Enemy"},)";
  return R"({"scene": "count", "templates": [{"id": "enemy", "name": "Enemy", "tag": "Enemy"}], "objects": [)" + objects +
         R"({"name": "Spawner", "components": [{"type": "Spawner", "fields": {"Objectman": {"ref": "enemy"},
           "enemyCount": 1000, "timeSpawn": 1e9}}]}]})";
}

struct CountScene {
  CountScene() : engine(options()) {
    engine.load_scene_text(scene());
    engine.run_frame(1.0 / 60);
  }
  static eng::EngineOptions options() {
    eng::EngineOptions o;
    o.echo_log = false;
    return o;
  }
  eng::Engine engine;
};

void report_allocations(benchmark::State& state, int64_t before) {
  state.counters["allocs_per_call"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_SpawnerTagCount500(benchmark::State& state) {
  CountScene s;
  Spawner& spawner = s.engine.find("Spawner")->require_component<Spawner>();
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) {
    spawner.update();
    benchmark::ClobberMemory();
  }
  report_allocations(state, before);
}

void BM_PlainTagLoop500(benchmark::State& state) {
  CountScene s;
  const std::vector<eng::GameObject*> objects = s.engine.find_all_with_tag("Enemy");
  const std::string& tag = s.engine.find("Spawner")->require_component<Spawner>().Objectman->tag();
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) {
    int count = 0;
    for (const eng::GameObject* o : objects)
      if (o->active_in_hierarchy() && o->compare_tag(tag)) ++count;
    benchmark::DoNotOptimize(count);
  }
  report_allocations(state, before);
}

BENCHMARK(BM_SpawnerTagCount500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainTagLoop500)->Unit(benchmark::kMicrosecond);

}  // namespace

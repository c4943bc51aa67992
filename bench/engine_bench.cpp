// The engine's frame: hook dispatch against a plain virtual call loop, timed calls, routines, and
// heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "platform/engine.h"
#include "platform/reflect.h"

namespace {

constexpr int kBehaviours = 1000;

class Ticker : public eng::Behaviour {
 public:
  int ticks = 0;
  void update() override { benchmark::DoNotOptimize(++ticks); }
  void Tick() { benchmark::DoNotOptimize(++ticks); }
  eng::Routine EveryFrame() {
    for (;;) {
      co_await eng::NextFrame{};
      benchmark::DoNotOptimize(++ticks);
    }
  }
};

class Idle : public eng::Behaviour {
 public:
  void update() override {}
};

}  // namespace

ENG_REGISTER_TYPE(Ticker, eng::Behaviour) { ENG_METHOD(Tick); }
ENG_REGISTER_TYPE(Idle, eng::Behaviour) {}

namespace {

eng::EngineOptions quiet() {
  eng::EngineOptions o;
  o.echo_log = false;
  return o;
}

template <class T>
std::vector<T*> populate(eng::Engine& engine, int n) {
  std::vector<T*> out;
  for (int i = 0; i < n; ++i) out.push_back(&engine.create_object("o").add_component<T>());
  return out;
}

// A whole frame of 1,000 behaviours with an update hook; no physics step is due at this frame time.
void BM_FrameOfHookDispatch(benchmark::State& state) {
  eng::Engine engine(quiet());
  eng::Time::set_fixed_delta_time(1000.f);
  populate<Ticker>(engine, kBehaviours);
  engine.run_frame(0.001);
  for (auto _ : state) engine.run_frame(0.001);
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_FrameOfHookDispatch);

// The same objects' update called through a plain loop of virtual calls.
void BM_PlainVirtualLoop(benchmark::State& state) {
  eng::Engine engine(quiet());
  auto tickers = populate<Ticker>(engine, kBehaviours);
  std::vector<eng::Behaviour*> behaviours(tickers.begin(), tickers.end());
  for (auto _ : state)
    for (eng::Behaviour* b : behaviours) b->update();
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop);

// A repeating timed call on each of 1,000 behaviours, due every frame.
void BM_TimedCallsDueEveryFrame(benchmark::State& state) {
  eng::Engine engine(quiet());
  eng::Time::set_fixed_delta_time(1000.f);
  for (Ticker* t : populate<Ticker>(engine, kBehaviours)) {
    t->set_enabled(false);
    t->invoke_repeating<&Ticker::Tick>(0, 0.001);
  }
  engine.run_frame(0.001);
  for (auto _ : state) engine.run_frame(0.001);
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_TimedCallsDueEveryFrame);

// 1,000 routines resumed every frame.
void BM_RoutinesResumedEveryFrame(benchmark::State& state) {
  eng::Engine engine(quiet());
  eng::Time::set_fixed_delta_time(1000.f);
  for (Ticker* t : populate<Ticker>(engine, kBehaviours)) {
    t->set_enabled(false);
    t->start_routine(t->EveryFrame());
  }
  engine.run_frame(0.001);
  for (auto _ : state) engine.run_frame(0.001);
  state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_RoutinesResumedEveryFrame);

// A steady frame of 1,000 behaviours that do nothing, with physics steps running: heap
// allocations per frame are reported as a counter.
void BM_SteadyFrameAllocations(benchmark::State& state) {
  eng::Engine engine(quiet());
  populate<Idle>(engine, kBehaviours);
  populate<Ticker>(engine, 10);
  for (int i = 0; i < 10; ++i) engine.run_frame(1.0 / 60);
  int64_t before = bench::g_allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.run_frame(1.0 / 60);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameAllocations);

}  // namespace

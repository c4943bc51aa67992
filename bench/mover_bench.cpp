// The path mover: one step on a six-waypoint route beside the same 16 spline evaluations as plain
// glm arithmetic over an array, and a steady frame of build 12 (a car on its route with two riders,
// the mission kit, the HUD and the rig) with its heap allocations.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "allocation_counter.h"
#include "sniper_engine.h"
#include "missions/BezierMover.h"
#include "platform/engine.h"

namespace {

constexpr std::array<eng::Vec3, 6> kRoute = {
    {{0, 0, 0}, {40, 0, 0}, {60, 0, 20}, {60, 0, 60}, {20, 0, 70}, {-10, 0, 40}}};

std::unique_ptr<eng::Engine> route_scene() {
  auto engine = std::make_unique<eng::Engine>(bench::sniper_options());
  std::string waypoints, refs;
  for (size_t i = 0; i < kRoute.size(); ++i) {
    const eng::Vec3 p = kRoute[i];
    waypoints += (i ? ", " : "") + std::string(R"({"name": "WP)") + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]}";
    refs += (i ? ", " : "") + std::string(R"({"ref": "route/WP)") + std::to_string(i) + "\"}";
  }
  engine->load_scene_text(R"({"scene": "bench", "objects": [
    {"id": "route", "name": "Route", "components": [{"type": "AIWayPoints", "fields": {"waypoints": [)" + refs +
                          R"(]}}], "children": [)" + waypoints + R"(]},
    {"name": "Walker", "components": [{"type": "BezierMover", "fields": {"waypointscontainer": {"ref": "route"}, "speed": 3}}]}]})");
  engine->run_frame(1.0 / 300);
  return engine;
}

void BM_MoverStepSixWaypoints(benchmark::State& state) {
  auto engine = route_scene();
  BezierMover& mover = engine->find("Walker")->require_component<BezierMover>();
  for (auto _ : state) {
    mover.Move(false);
    benchmark::DoNotOptimize(mover.time);
  }
}
BENCHMARK(BM_MoverStepSixWaypoints);

// The step's arithmetic with the waypoints in an array: the bisection's 14 evaluations and the two
// of position and facing.
eng::Vec3 plain_plot(const std::array<eng::Vec3, 6>& p, float t) {
  const auto n = static_cast<int64_t>(p.size());
  const auto k = static_cast<int64_t>(std::floor(t));
  const float u = t - static_cast<float>(k);
  auto at = [&](int64_t i) { return p[static_cast<size_t>(((k + i) % n + n) % n)]; };
  auto norm = [](eng::Vec3 v) {
    const float l = glm::length(v);
    return l > 0.00001f ? v / l : eng::Vec3(0);
  };
  auto tangent = [&](eng::Vec3 prev, eng::Vec3 q, eng::Vec3 next) { return norm(norm(next - q) - norm(prev - q)); };
  const eng::Vec3 b = at(-1), p0 = at(0), p3 = at(1), a = at(2);
  const eng::Vec3 p1 = p0 + tangent(b, p0, p3), p2 = p3 - tangent(p0, p3, a);
  const float s = 1 - u;
  return s * s * s * p0 + 3 * s * s * u * p1 + 3 * s * u * u * p2 + u * u * u * p3;
}

void BM_PlainGlmSixteenEvaluations(benchmark::State& state) {
  float time = 0;
  eng::Vec3 here = kRoute[0];
  const float step = 3.f / 300;
  for (auto _ : state) {
    float lo = time, hi = time + 1, mid = (lo + hi) / 2;
    while (hi - lo > 0.0001f && mid != lo && mid != hi) {
      const eng::Vec3 d = here - plain_plot(kRoute, mid);
      if (glm::dot(d, d) > step * step)
        hi = mid;
      else
        lo = mid;
      mid = (lo + hi) / 2;
    }
    time = mid;
    here = plain_plot(kRoute, time);
    benchmark::DoNotOptimize(plain_plot(kRoute, time + 0.001f));
  }
}
BENCHMARK(BM_PlainGlmSixteenEvaluations);

// A steady frame of build 12 at 300 frames a second, after the fly-in: heap allocations per frame
// are reported as a counter. The car only creeps (its mover still steps every frame), so that no
// escape ends the mission however long the benchmark runs.
void BM_SteadyFrameBuild12(benchmark::State& state) {
  eng::Engine engine(bench::sniper_options());
  if (!bench::load_build(state, engine, 12)) return;
  for (int i = 0; i < 1200; ++i) engine.run_frame(1.0 / 300);
  engine.find("DealerCar")->require_component<BezierMover>().speed = 0;
  const int64_t before = bench::g_allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.run_frame(1.0 / 300);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::g_allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_SteadyFrameBuild12)->Unit(benchmark::kMicrosecond);

}  // namespace

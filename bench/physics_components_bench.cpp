// An idle physics step of a mission-sized scene through the components: 300 static box colliders,
// 30 resting bodies and a trigger zone, loaded as a scene and stepped by whole engine frames.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/engine.h"

namespace {

std::string mission_scene() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> spread(-100, 100), size(0.5f, 6);
  auto vec = [](float x, float y, float z) {
    return "[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + "]";
  };
  std::string objects = R"({"id": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [400, 1, 400]}}]})";
  for (int i = 0; i < 300; ++i)
    objects += R"(, {"id": "Box)" + std::to_string(i) + R"(", "position": )" + vec(spread(random), 3, spread(random)) +
               R"(, "components": [{"type": "BoxCollider", "fields": {"size": )" +
               vec(size(random), size(random), size(random)) + "}}]}";
  for (int i = 0; i < 30; ++i)
    objects += R"(, {"id": "Crate)" + std::to_string(i) + R"(", "position": )" + vec(150 + i * 2.0f, 0.5f, 150) +
               R"(, "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]})";
  objects += R"(, {"id": "Zone", "position": [0, 1, 150], "components": [{"type": "BoxCollider", "fields": {"is_trigger": true}}]})";
  return R"({"scene": "mission", "objects": [)" + objects + "]}";
}

void BM_ComponentsIdleMissionStep(benchmark::State& state) {
  eng::EngineOptions options;
  options.echo_log = false;
  eng::Engine engine(options);
  engine.load_scene_text(mission_scene());
  eng::Time::set_fixed_delta_time(0.02f);
  for (int i = 0; i < 300; ++i) engine.run_frame(0.02);  // let the crates fall asleep
  for (auto _ : state) engine.run_frame(0.02);          // one frame, one physics step
}
BENCHMARK(BM_ComponentsIdleMissionStep);

}  // namespace

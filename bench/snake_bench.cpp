// One step of a 1,000-segment snake in a whole engine frame of the snake's game scene: the move of
// the head and every segment, and the 2D sync of their 1,000 triggers; beside it, the same shift of
// 1,000 positions in a plain array.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"
#include "snake/SnakeBuilds.h"
#include "snake/SnakeHead.h"

namespace {

constexpr int kSegments = 1000;

void BM_SnakeStepOf1000Segments(benchmark::State& state) {
  eng::EngineOptions options;
  options.echo_log = false;
  options.program = "snake";
  eng::Engine engine(options);
  engine.load_scene_now(snake_builds::kGame);
  // Without its edges the board is unbounded: the snake runs right in a straight line that never
  // crosses itself, as a board of 1,000 free cells would let it.
  engine.destroy(*engine.find("Canvas/Board"));
  engine.run_frame(0.02);
  SnakeHead& head = *engine.find("Canvas/Head")->get_component<SnakeHead>();
  head.x = head.step;
  head.y = 0;
  for (int i = 0; i < kSegments; ++i) head.Grow();
  head.cancel_invoke();
  head.invoke_repeating<&SnakeHead::Move>(0, 0);  // one step every frame
  for (int i = 0; i < kSegments; ++i) engine.run_frame(0.02);  // every segment on the board
  for (auto _ : state) engine.run_frame(0.02);
  state.counters["segments"] = static_cast<double>(head.bodyList.size());
}
BENCHMARK(BM_SnakeStepOf1000Segments)->Unit(benchmark::kMicrosecond);

void BM_ShiftOf1000PositionsInAnArray(benchmark::State& state) {
  std::vector<eng::Vec3> body(kSegments, eng::Vec3(0, 0, 0));
  eng::Vec3 head{0, 0, 0};
  for (auto _ : state) {
    const eng::Vec3 old = head;
    head += eng::Vec3(0, 30, 0);
    for (int i = kSegments - 2; i >= 0; --i) body[i + 1] = body[i];
    body[0] = old;
    benchmark::DoNotOptimize(body.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ShiftOf1000PositionsInAnArray)->Unit(benchmark::kMicrosecond);

}  // namespace

// A steady headless menu frame (the three cool-downs read and written back, their flush to SQLite)
// and, in the same run, the raw baseline: an empty scene's frame in which three keys change and are
// flushed.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "sniper_engine.h"
#include "frontend/SettingKeys.h"
#include "missions/Builds.h"
#include "platform/engine.h"
#include "platform/settings_store.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct StoreFile {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("menu-bench-" + std::to_string(::getpid()) + ".db");
  ~StoreFile() {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  }
};

eng::EngineOptions options(const StoreFile& file) {
  eng::EngineOptions o = bench::sniper_options();
  o.store_path = file.path.string();
  return o;
}

void BM_MenuFrame(benchmark::State& state) {
  StoreFile file;
  eng::Engine engine(options(file));
  if (!bench::load_build(state, engine, builds::kMenu)) return;
  for (int i = 0; i < 300; ++i) engine.run_frame(kFrame);  // past the splash
  for (auto _ : state) engine.run_frame(kFrame);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrameWithThreeKeysFlushed(benchmark::State& state) {
  StoreFile file;
  eng::Engine engine(options(file));
  if (!engine.load_scene_text(R"({"scene": "Empty", "objects": []})")) state.SkipWithError("no empty scene");
  float left = 1000;
  for (auto _ : state) {
    left -= static_cast<float>(kFrame);
    keys::write(keys::kSpinTimer, left);
    keys::write(keys::kStaticTimer, left);
    keys::write(keys::kRewardedTimer, left);
    engine.run_frame(kFrame);
  }
}
BENCHMARK(BM_EmptyFrameWithThreeKeysFlushed)->Unit(benchmark::kMicrosecond);

}  // namespace

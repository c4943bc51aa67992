// Costs of the settings store inside a frame: the end-of-frame flush of a few changed keys to the
// file on disk, and a read by key.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace {

constexpr int kStoredKeys = 60;

// A store file in a fresh temporary folder holding kStoredKeys values of all three types.
class StoreOnDisk {
 public:
  StoreOnDisk() {
    folder_ = std::filesystem::temp_directory_path() / ("settings_store_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    log_.set_echo(false);
    store_.open((folder_ / "settings.db").string(), log_);
    for (int i = 0; i < kStoredKeys; ++i) {
      const std::string key = "key" + std::to_string(i);
      if (i % 3 == 0) store_.set_int(key, i);
      if (i % 3 == 1) store_.set_float(key, static_cast<float>(i) * 0.5f);
      if (i % 3 == 2) store_.set_string(key, "2024-05-01 13:45:" + std::to_string(i % 60));
    }
    store_.flush();
  }
  ~StoreOnDisk() {
    store_.flush();
    std::filesystem::remove_all(folder_);
  }
  eng::SettingsStore& store() { return store_; }
  const eng::Log& log() const { return log_; }

 private:
  std::filesystem::path folder_;
  eng::Log log_;
  eng::SettingsStore store_;
};

// A menu frame: three timers count down, then the end-of-frame flush writes them.
void BM_FlushThreeChangedKeys(benchmark::State& state) {
  StoreOnDisk disk;
  eng::SettingsStore& store = disk.store();
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.003f;
    store.set_float("key1", 60.0f - t);
    store.set_float("key4", 150.0f - t);
    store.set_float("key7", 250.0f - t);
    store.flush();
  }
  if (disk.log().count(eng::LogLevel::Error) != 0) state.SkipWithError("flush failed");
}
BENCHMARK(BM_FlushThreeChangedKeys)->Unit(benchmark::kMicrosecond);

// A frame that changed nothing: the engine asks whether to flush.
void BM_DirtyWithoutChanges(benchmark::State& state) {
  StoreOnDisk disk;
  for (auto _ : state) benchmark::DoNotOptimize(disk.store().dirty());
}
BENCHMARK(BM_DirtyWithoutChanges);

void BM_GetIntHit(benchmark::State& state) {
  StoreOnDisk disk;
  for (auto _ : state) benchmark::DoNotOptimize(disk.store().get_int("key30", -1));
}
BENCHMARK(BM_GetIntHit);

}  // namespace

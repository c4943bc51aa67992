// DailyBonus's per-frame step on the menu (two stored dates read, parsed and subtracted from the
// clock, two countdown texts written) and, in the same run, the raw baseline: the same two texts
// parsed and subtracted.
#include <string>

#include <benchmark/benchmark.h>

#include "sniper_engine.h"
#include "frontend/DailyBonus.h"
#include "frontend/SettingKeys.h"
#include "missions/Builds.h"
#include "platform/date_time.h"
#include "platform/engine.h"

namespace {

const eng::DateTime kClock{2024, 3, 3, 14, 5, 9};
const std::string kStamp = "2024-03-03 10:04:08";

eng::EngineOptions options() {
  eng::EngineOptions o = bench::sniper_options();
  o.clock_start = kClock;
  return o;
}

void BM_DailyBonusStep(benchmark::State& state) {
  eng::Engine engine(options());
  keys::write(keys::kFirstTimer, 1);
  keys::write(keys::kPlayDate, kStamp);
  keys::write(keys::kTime, kStamp);
  keys::write(keys::kTimeHr, kStamp);
  if (!bench::load_build(state, engine, builds::kMenu)) return;
  engine.run_frame(1.0 / 60);
  DailyBonus* bonus = engine.find_object_of_type<DailyBonus>();
  if (!bonus) state.SkipWithError("the menu has no DailyBonus");
  for (auto _ : state) bonus->update();
}
BENCHMARK(BM_DailyBonusStep);

void BM_TwoDatesParsedAndSubtracted(benchmark::State& state) {
  const std::string time = kStamp, time_hr = kStamp;
  for (auto _ : state) {
    for (const std::string* text : {&time, &time_hr}) {
      const auto date = eng::parse_date(*text);
      benchmark::DoNotOptimize(eng::difference(kClock, *date));
    }
  }
}
BENCHMARK(BM_TwoDatesParsedAndSubtracted);

}  // namespace

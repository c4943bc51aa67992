// A frame of build 14 with twenty live attackers and their bullets (the first ones standing in range
// and firing, the last ones still walking the mesh), beside the same frame with the attackers'
// behaviours, agents and bullets switched off, in one run. The wave is released at 1/60 s with the
// player's health raised so that nothing ends the mission, then held at twenty (the wave script
// off). Heap allocations are counted over the timed frames and, before them, over the frames in
// which no bullet was made or went.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "allocation_counter.h"
#include "sniper_engine.h"
#include "missions/Attackers.h"
#include "missions/EnemyBullet.h"
#include "missions/Level9.h"
#include "missions/Mover.h"
#include "missions/PlayerHealth.h"
#include "platform/engine.h"
#include "platform/navigation.h"

namespace {

constexpr double kFrame = 1.0 / 300;
constexpr int64_t kFrames = 6000;
constexpr size_t kAttackers = 20;

size_t live_bullets(eng::Engine& engine) { return engine.find_objects_of_type<EnemyBullet>().size(); }

void fight_off(eng::Engine& engine) {
  for (Attackers* attacker : engine.find_objects_of_type<Attackers>()) {
    eng::GameObject& o = attacker->game_object();
    attacker->set_enabled(false);
    o.require_component<Mover>().set_enabled(false);
    o.require_component<eng::NavMeshAgent>().set_enabled(false);
  }
  for (EnemyBullet* bullet : engine.find_objects_of_type<EnemyBullet>()) bullet->set_enabled(false);
}

void fight_frames(benchmark::State& state, bool held) {
  eng::Engine engine(bench::sniper_options());
  if (!bench::load_build(state, engine, 14)) return;
  engine.run_frame(1.0 / 60);
  PlayerHealth::health = 1e6f;
  for (int i = 0; i < 20000 && engine.find_all_with_tag("Enemy").size() < kAttackers; ++i) engine.run_frame(1.0 / 60);
  engine.find("Mission")->require_component<Level9>().set_enabled(false);
  if (engine.find_all_with_tag("Enemy").size() != kAttackers || live_bullets(engine) == 0) {
    state.SkipWithError("the wave did not reach twenty attackers with bullets in flight");
    return;
  }
  if (held) fight_off(engine);
  // Frames in which no bullet is made and none reaches the player.
  int64_t steady = 0, steady_allocations = 0;
  for (int i = 0; i < 600; ++i) {
    const size_t bullets = live_bullets(engine);
    const float health = PlayerHealth::health;
    const int64_t before = bench::g_allocations.load();
    engine.run_frame(kFrame);
    const int64_t made = bench::g_allocations.load() - before;
    if (live_bullets(engine) == bullets && PlayerHealth::health == health) {
      ++steady;
      steady_allocations += made;
    }
  }
  const size_t bullets = live_bullets(engine);
  const float health = PlayerHealth::health;
  const int64_t before = bench::g_allocations.load();
  for (auto _ : state) engine.run_frame(kFrame);
  const int64_t allocations = bench::g_allocations.load() - before;
  // Each hit took 5 and destroyed its bullet; the rest of the bullets made are still flying.
  const double made = (health - PlayerHealth::health) / EnemyBullet::kDamage + static_cast<double>(live_bullets(engine)) -
                      static_cast<double>(bullets);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["bullets_made"] = made;
  state.counters["steady_frames"] = static_cast<double>(steady);
  state.counters["allocs_per_steady_frame"] = steady ? static_cast<double>(steady_allocations) / static_cast<double>(steady) : 0;
}

void BM_FrameBuild14TwentyAttackers(benchmark::State& state) { fight_frames(state, false); }
void BM_FrameBuild14TwentyAttackersHeld(benchmark::State& state) { fight_frames(state, true); }

BENCHMARK(BM_FrameBuild14TwentyAttackers)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK(BM_FrameBuild14TwentyAttackersHeld)->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace

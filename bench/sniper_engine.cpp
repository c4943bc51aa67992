/*
 * Supplies the options sniper benchmarks start their engine with, and turns a failed build load
 * into a skipped benchmark whose caller should return on false.
 */
#include "sniper_engine.h"

#include "platform/log.h"

namespace bench {

eng::EngineOptions sniper_options() {
  eng::EngineOptions o;
  o.program = "sniper";
  o.echo_log = false;
  o.navmesh_dir = SNIPER_NAVMESH_DIR;
  return o;
}

bool load_build(benchmark::State& state, eng::Engine& engine, int build) {
  if (engine.load_scene_now(build)) return true;
  state.SkipWithError(engine.log().lines().empty() ? "the build does not load" : engine.log().lines().back().text.c_str());
  return false;
}

}  // namespace bench

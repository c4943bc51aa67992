// The runner's aim with "intercept": a shot led by the target's velocity over the last frame hits a
// walker's head at 125 units; the plain aim at the same frame misses it.
#include "sniper_run.h"

namespace sniper::test {
namespace {

// Both waypoints share y 0 and z 120 and differ only in x, from -40 to 40, so the walker moves
// purely sideways at speed 4 and a shot at its present place falls behind.
constexpr const char* kScene = R"({"scene": "lead", "include": ["templates/player_rig.json", "templates/targets.json"],
  "objects": [
    {"id": "ground", "name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
    {"id": "player", "template": "player_rig", "name": "Player"},
    {"id": "route", "name": "Route", "components": [{"type": "AIWayPoints", "fields": {"waypoints": [{"ref": "route/WP0"}, {"ref": "route/WP1"}]}}],
     "children": [{"name": "WP0", "position": [-40, 0, 120]}, {"name": "WP1", "position": [40, 0, 120]}]},
    {"id": "walker", "template": "humanoid_target", "name": "Walker", "position": [-40, 0, 120],
     "components": [{"type": "BezierMover", "fields": {"waypointscontainer": {"ref": "route"}, "speed": 4}}]}]})";

// The intercept text is pasted unquoted into the script, so it must be a JSON literal such as true
// or false.
struct Case {
  const char* intercept;
  bool hits;
};

class InterceptRun : public SniperRun, public ::testing::WithParamInterface<Case> {};

TEST_P(InterceptRun, LeadsTheShotByTheTargetsVelocity) {
  write("lead.json", kScene);
  // Aim and shot share frame 100, with the aim listed first, so the walker gets no frame to move
  // between them.
  write("script.json", std::string(R"({"events": [{"frame": 100, "aim": "Walker/Head", "intercept": )") + GetParam().intercept +
                           R"(}, {"frame": 100, "call": "GunHanddle.Shoot"}]})");
  // The run goes on for 60 frames after the shot, which leaves the bullet time to arrive.
  RunResult r = run("--headless --scene-file " + path("lead.json").string() + " --frames 160 --input " +
                    path("script.json").string() + " --watch Walker");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // A hit counts whether the walker is gone, reported as null, or still there but inactive.
  EXPECT_EQ(r.report["watch"]["Walker"].is_null() || r.report["watch"]["Walker"]["active"] == false, GetParam().hits)
      << r.report["watch"].dump();
}

INSTANTIATE_TEST_SUITE_P(Table, InterceptRun, ::testing::Values(Case{"true", true}, Case{"false", false}));

}  // namespace
}  // namespace sniper::test

// Runs of the copied snake routines: dormant through a mission's head shot, and reached by a real 2D
// contact of the remover object `boom` with a snake body in the snake program.
#include "sniper_run.h"

namespace sniper::test {
namespace {

const std::string kFixtures = std::string(SNIPER_SOURCE_DIR) + "/tests/snake_copies/fixtures/";

TEST_F(SniperRun, TheRangesHeadShotLeavesTheCopiesDormant) {
  const RunResult r = run("--headless --scene range --as-build 3 --store :memory: --input " + kFixtures +
                          "headshot.json --frames 900");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* key : {"lastl", "lasts", "bestl", "bests"}) EXPECT_FALSE(r.report["store"].contains(key)) << key;
  EXPECT_TRUE(r.report["store"].contains("Level2")) << "the head shot completed the mission";
  for (const auto& line : r.report["log"]) EXPECT_EQ(line["text"].get<std::string>().find("on_trigger_enter_2d"), std::string::npos);
}

TEST_F(SniperRun, ABoomOnABodyStoresTheDisplaysResultsAndLoadsTheGameOnce) {
  const RunResult r = run("--program snake --headless --store :memory: --scene-file " + kFixtures +
                          "boom-body.json --as-build 1 --frames 200");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto& store = r.report["store"];
  EXPECT_EQ(store["lastl"]["value"], 4);
  EXPECT_EQ(store["lasts"]["value"], 35);
  EXPECT_EQ(store["bests"]["value"], 35);
  const auto& loads = r.report["scene_loads"];
  ASSERT_EQ(loads.size(), 2u) << "the fixture, then one load of the game";
  EXPECT_EQ(loads[1]["build"], 1);
  EXPECT_EQ(loads[1]["scene"], "SnakeGame");
  // The contact comes with the physics step of frame 2 (1/30 s); the wait is 1.5 s of game time.
  const double loaded_at = loads[1]["frame"].get<double>() / 60;
  EXPECT_GE(loaded_at, 1.5 + 1.0 / 30 - 1e-9);
  EXPECT_LT(loaded_at, 1.5 + 1.0 / 30 + 2.0 / 60);
}

}  // namespace
}  // namespace sniper::test

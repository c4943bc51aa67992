// The range played as a mission build: a kill that reaches the build's threshold completes it.
#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, TheRangeAsBuildThreeCompletesOnTheKill) {
  // The aim is set 5 frames before the shot. The target is not led, unlike in the intercept runs.
  write("script.json", R"({"events": [{"frame": 5, "aim": "Target/Head"}, {"frame": 10, "call": "GunHanddle.Shoot"}]})");
  RunResult r = run("--headless --scene range --as-build 3 --frames 600 --store " + path("store.db").string() +
                    " --input " + path("script.json").string() + " --watch MissionKit/Canvas/CompletePanel");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["build"], 3);
  EXPECT_EQ(r.report["store"]["Level2"]["value"], 1);
  EXPECT_EQ(r.report["watch"]["MissionKit/Canvas/CompletePanel"]["active"], true);
  EXPECT_TRUE(host_called(r.report, "chaping"));
  // The default of "" turns a missing title into a plain mismatch instead of an exception.
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/CompletePanel/Title", ""), "任务完成");
  for (const auto& line : r.report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
  // The store file holds the key too.
  RunResult again = run("--headless --scene range --as-build 3 --frames 1 --store " + path("store.db").string(), "again.json");
  // The second run has no script and lasts one frame, so it can't have earned the key itself; the
  // value must have come from the file.
  EXPECT_EQ(again.report["store"]["Level2"]["value"], 1);
}

TEST_F(SniperRun, ThePauseButtonStopsGameTimeAndOpensThePausePanel) {
  write("script.json", R"({"events": [{"frame": 5, "click": "MissionKit/Canvas/Pause"}]})");
  RunResult r = run("--headless --scene range --as-build 3 --frames 20 --store :memory: --input " +
                    path("script.json").string() + " --watch MissionKit/Canvas/PausePanel");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Stopping game time does not stop the frames: the run still goes through all 20 and exits
  // normally, with the scale at 0 and the panel open.
  EXPECT_EQ(r.report["time_scale"], 0.0);
  EXPECT_EQ(r.report["watch"]["MissionKit/Canvas/PausePanel"]["active"], true);
}

}  // namespace
}  // namespace sniper::test

// The range's head-shot run: bullet time slows the game and gives the speed back, and the HUD shows the
// kill's score.
#include "sniper_run.h"

namespace sniper::test {
namespace {

// Both tests in this file write this script. The aim comes five frames before the shot, so the
// rifle already points at the head when Shoot is called.
const char* kHeadShot = R"({"events": [{"frame": 5, "aim": "Target/Head"}, {"frame": 10, "call": "GunHanddle.Shoot"}]})";

TEST_F(SniperRun, AHeadShotSlowsGameTimeAndAllComesBackWithinTenSeconds) {
  write("shot.json", kHeadShot);
  // Same aim without the shot, so a difference between the two reports comes from the shot alone.
  write("quiet.json", R"({"events": [{"frame": 5, "aim": "Target/Head"}]})");
  RunResult shot = run("--headless --scene range --frames 600 --store :memory: --input " + path("shot.json").string(), "shot.json.report");
  RunResult quiet = run("--headless --scene range --frames 600 --store :memory: --input " + path("quiet.json").string(), "quiet.json.report");
  ASSERT_EQ(shot.exit_code, 0) << shot.err;
  // Game time ends over a second behind real time, which proves the slowdown; the checks below
  // prove that it ended.
  EXPECT_LT(shot.report["time"].get<double>(), shot.report["real_time"].get<double>() - 1);
  EXPECT_EQ(shot.report["time_scale"], 1.0);
  // Compared with the quiet run instead of a fixed number, so the check holds for whatever step
  // the runner uses.
  EXPECT_EQ(shot.report["fixed_delta"], quiet.report["fixed_delta"]);
  EXPECT_DOUBLE_EQ(quiet.report["time"].get<double>(), quiet.report["real_time"].get<double>());
}

TEST_F(SniperRun, AsBuildNineAHeadShotRaisesTheHudScore) {
  write("shot.json", kHeadShot);
  RunResult r = run("--headless --scene range --as-build 9 --frames 600 --store :memory: --input " + path("shot.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["texts"]["MissionHUD/TopBar/Score"], "10");
  // The HUD label is text and the state a number, so the same ten points are checked in both
  // forms.
  EXPECT_EQ(r.report["state"]["General.score"], 10);
}

}  // namespace
}  // namespace sniper::test

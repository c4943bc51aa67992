// The range as a health-bar mission: after the fly-in the player walks into the hazard zone and stays
// until the health has run out; the failure panel opens.
#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, StandingInTheHazardZoneAsBuildNineOpensTheFailurePanel) {
  // After the short fly-in, 1.3 s of walking right puts the player 4 units into the zone.
  write("walk.json", R"({"events": [{"frame": 200, "key": "RightArrow", "down": true},
                                    {"frame": 280, "key": "RightArrow", "down": false}]})");
  RunResult r = run("--headless --scene range --as-build 9 --frames 600 --store :memory: --input " + path("walk.json").string() +
                    " --watch MissionKit/Canvas/FailPanel --watch HudCourse/FlyInCamera");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_LE(r.report["state"]["PlayerHealth.health"].get<double>(), 0);
  EXPECT_EQ(r.report["watch"]["MissionKit/Canvas/FailPanel"]["active"], true);
  EXPECT_EQ(r.report["watch"]["HudCourse/FlyInCamera"]["active"], false);
  EXPECT_EQ(r.report["texts"]["MissionKit/Canvas/FailPanel/Title"], "任务失败");
  EXPECT_EQ(r.report["texts"]["MissionHUD/TopBar/ScoreLabel"], "得分");
}

}  // namespace
}  // namespace sniper::test

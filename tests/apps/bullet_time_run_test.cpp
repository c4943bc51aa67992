// A shot in the range through the sniper executable: the bullet-time camera slows game time and
// gives normal speed and the normal physics step back.
#include "sniper_run.h"

namespace sniper::test {
namespace {

struct BulletTimeRun : SniperRun {
  RunResult range(int frames, bool shot, int seed) {
    // The view settles at eye height in its first second; then it aims and shoots.
    write("script.json", shot ? R"({"events": [{"frame": 70, "aim": "Target/Head"}, {"frame": 80, "call": "GunHanddle.Shoot"}]})"
                              : R"({"events": [{"frame": 70, "aim": "Target/Head"}]})");
    return run("--headless --scene range --store :memory: --seed " + std::to_string(seed) + " --frames " + std::to_string(frames) +
               " --input " + path("script.json").string() + " --watch BulletTimeCamera");
  }
};

TEST_F(BulletTimeRun, AShotSlowsGameTimeAndTheSpeedAndStepComeBack) {
  RunResult quiet = range(600, false, 0);
  ASSERT_EQ(quiet.exit_code, 0) << quiet.err;
  EXPECT_DOUBLE_EQ(quiet.report["time"].get<double>(), quiet.report["real_time"].get<double>());
  // The range's camera shows the hit view on every shot; the seed must not matter.
  for (int seed : {0, 1}) {
    SCOPED_TRACE(seed);
    RunResult during = range(95, true, seed);
    ASSERT_EQ(during.exit_code, 0) << during.err;
    EXPECT_LT(during.report["time_scale"].get<double>(), 0.6);
    EXPECT_EQ(during.report["watch"]["BulletTimeCamera"]["active"], true);
    EXPECT_LT(during.report["fixed_delta"].get<double>(), quiet.report["fixed_delta"].get<double>());
    EXPECT_EQ(during.report["state"]["AS_Bullet.golicounter"], 1);

    RunResult after = range(600, true, seed);
    ASSERT_EQ(after.exit_code, 0) << after.err;
    EXPECT_LT(after.report["time"].get<double>(), after.report["real_time"].get<double>() - 0.5);
    EXPECT_EQ(after.report["time_scale"], 1.0);
    EXPECT_EQ(after.report["fixed_delta"], quiet.report["fixed_delta"]);
    EXPECT_EQ(after.report["watch"]["BulletTimeCamera"]["active"], true);
  }
}

}  // namespace
}  // namespace sniper::test

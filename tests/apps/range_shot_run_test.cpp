// The range played headless: four shots at the standing target kill it and count the kill.
#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, FourShotsOnTheRangeKillTheTargetAndLeaveItsRagdoll) {
  write("script.json", R"({"events": [
    {"frame": 30, "call": "GunHanddle.Shoot"}, {"frame": 160, "call": "GunHanddle.Shoot"},
    {"frame": 290, "call": "GunHanddle.Shoot"}, {"frame": 420, "call": "GunHanddle.Shoot"}]})");
  RunResult r = run("--headless --scene range --frames 520 --store :memory: --input " + path("script.json").string() +
                    " --watch Target --watch \"Ragdoll(Clone)\" --watch Target2");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["state"]["General.score"], 10);
  EXPECT_EQ(r.report["state"]["Gun.shot"], true);
  EXPECT_EQ(r.report["watch"]["Target"], nullptr);
  ASSERT_TRUE(r.report["watch"]["Ragdoll(Clone)"].is_object());
  EXPECT_EQ(r.report["watch"]["Ragdoll(Clone)"]["active"], true);
  EXPECT_TRUE(r.report["watch"]["Target2"].is_object());  // the second target stands
  int fire = 0;
  for (const auto& a : r.report["audio"]) fire += a["clip"] == "gun_fire";
  EXPECT_EQ(fire, 4);
}

}  // namespace
}  // namespace sniper::test

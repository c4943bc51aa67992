// The range played headless: a head shot at the standing target kills it and counts the kill.
#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, AHeadShotOnTheRangeKillsTheTargetAndLeavesItsRagdoll) {
  // The range's targets take one head shot (30 hit points).
  write("script.json", R"({"events": [{"frame": 10, "call": "GunHanddle.Shoot"}]})");
  RunResult r = run("--headless --scene range --frames 300 --store :memory: --input " + path("script.json").string() +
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
  EXPECT_EQ(fire, 1);
  for (const auto& line : r.report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

}  // namespace
}  // namespace sniper::test

namespace sniper::test {
namespace {

TEST_F(SniperRun, AShotThroughTheSteelPlateKillsTheTargetBehindIt) {
  write("script.json", R"({"events": [{"frame": 300, "aim": "Target2/Head"}, {"frame": 310, "call": "GunHanddle.Shoot"}]})");
  RunResult r = run("--headless --scene range --frames 450 --store :memory: --input " + path("script.json").string() +
                    " --watch Target2 --watch Target");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["state"]["General.score"], 10);
  // Switched off at its death (bullet time may still hold its removal a second of game time back).
  EXPECT_TRUE(r.report["watch"]["Target2"].is_null() || r.report["watch"]["Target2"]["active"] == false);
  EXPECT_EQ(r.report["watch"]["Target"]["active"], true);
}

}  // namespace
}  // namespace sniper::test

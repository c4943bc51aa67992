// The wave drill end to end at 1/60 s: played by its kill input it completes at the third kill
// without paying anything. (Builds 14, 16 and 18 are rows of the twenty-mission table.)
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, TheWaveDrillCompletesAtTheThirdKillAndPaysNothing) {
  RunResult r = run("--headless --build 30 --frames 3000 --store :memory: --input " + mission_input("build30-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["scene"], "WaveDrill");
  EXPECT_EQ(r.report["state"]["General.score"], 30);
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/CompletePanel/Title", ""), "任务完成");
  EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  for (auto& [key, value] : r.report["store"].items()) EXPECT_NE(key.rfind("Level", 0), 0u) << key;
  EXPECT_EQ(r.report["store"]["cash"]["value"], 0);
  // The panel opens after the third shot, fired at frame 1170.
  ASSERT_TRUE(host_called(r.report, "chaping"));
  for (const auto& c : r.report["host_calls"]) EXPECT_GT(c["frame"].get<int>(), 1170);
}

}  // namespace
}  // namespace sniper::test

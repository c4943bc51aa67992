// The fights end to end through the runner: the enemy sniper's volley when the walker reaches his
// zone, and none once he is shot; the gunmen's counter at the start; the police that stand where they are and
// face the player.
#include <cmath>
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, TheSnipersVolleyTakesTheWholeHealthWhenTheWalkerReachesHisZone) {
  RunResult r = run("--headless --build 4 --frames 6000 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& state = r.report["state"];
  EXPECT_EQ(state["AttackersSniper.escape"], true);
  EXPECT_EQ(state["AttackersSniper.hitplayer"], false);
  EXPECT_EQ(state["PlayerHealth.health"], -5.0);  // all 21 bullets arrived
  EXPECT_EQ(state["GuiScript.failed"], true);
  EXPECT_TRUE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
}

TEST_F(SniperRun, TheSniperShotBeforeTheWalkerArrivesFiresNothing) {
  RunResult r = run("--headless --build 4 --frames 6000 --store :memory: --input " + mission_input("build04-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& state = r.report["state"];
  EXPECT_EQ(state["AttackersSniper.hitplayer"], true);
  EXPECT_EQ(state["AttackersSniper.escape"], false);
  EXPECT_EQ(state["PlayerHealth.health"], 100.0);
  EXPECT_EQ(r.report["store"]["Level3"]["value"], 1);
  EXPECT_EQ(r.report["store"]["cash"]["value"], 3900 + state["LevelTimer.bonus"].get<int>());
}

// Its end, 0 with the last one down, is checked by the twenty-mission table.
TEST_F(SniperRun, TheCounterStartsAtTheTenGunmen) {
  RunResult alone = run("--headless --build 9 --frames 600 --store :memory:");
  ASSERT_EQ(alone.exit_code, 0) << alone.err;
  EXPECT_EQ(alone.report["texts"]["MissionHUD/Counter"], "10");
  EXPECT_FALSE(alone.report["texts"].contains("MissionHUD/TopBar/Distance"));
}

TEST_F(SniperRun, ThePoliceStandWhereTheyAreAndFaceThePlayer) {
  const std::string args = "--headless --build 11 --store :memory: --watch Player --watch Police1 --watch Police2 --frames ";
  RunResult first = run(args + "1");
  RunResult r = run(args + "6000");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& player = r.report["watch"]["Player"]["position"];
  for (const char* name : {"Police1", "Police2"}) {
    const nlohmann::json& police = r.report["watch"][name];
    EXPECT_EQ(police["position"], first.report["watch"][name]["position"]) << name;
    const float dx = player[0].get<float>() - police["position"][0].get<float>();
    const float dz = player[2].get<float>() - police["position"][2].get<float>();
    const float yaw = std::atan2(dx, dz) * 180 / 3.14159265f;
    EXPECT_NEAR(std::remainder(police["euler"][1].get<float>() - yaw, 360.0f), 0, 1) << name;
  }
  EXPECT_EQ(r.report["state"]["PlayerHealth.health"], 100.0);
}

}  // namespace
}  // namespace sniper::test

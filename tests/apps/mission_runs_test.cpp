// The twelve escape missions end to end: left alone, the target gets away and the mission fails;
// played by the input script kept beside this file (the fly-in, then a led shot at a target's head
// every 7 seconds), the mission completes and pays its reward and time bonus.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "sniper_run.h"

namespace sniper::test {
namespace {

struct Mission {
  int build;
  const char* escape;  // the static that the build's failure test reads
  const char* key;     // the unlock key, "" for none
  int reward;
};

const Mission kMissions[] = {
    {3, "Level1.escape", "Level2", 2900},          {5, "Level02Walk.escape", "Level4", 4900},
    {6, "Level3.escape", "Level5", 5900},          {8, "Level9a.escape", "Level8", 7900},
    {10, "Level6.escape", "Level10", 9900},        {12, "Level7.escape", "Level13", 11900},
    {13, "Level8.escape", "Level14", 12900},       {15, "Level7.escape", "Level16", 14900},
    {17, "Level12.escape", "Level18", 16900},      {19, "Level14First.escape", "Level20", 18900},
    {20, "Level15.escape", "", 19900},             {22, "Level9a.escape", "Level7", 20900},
};

std::string name_of(const ::testing::TestParamInfo<Mission>& info) { return "build" + std::to_string(info.param.build); }

std::string win_script(int build) {
  char name[32];
  std::snprintf(name, sizeof name, "build%02d-win.json", build);
  return std::string(SNIPER_SOURCE_DIR) + "/tests/apps/missions/" + name;
}

class MissionRun : public SniperRun, public ::testing::WithParamInterface<Mission> {};

TEST_P(MissionRun, UnshotTheTargetGetsAwayAndTheMissionFails) {
  const Mission m = GetParam();
  RunResult r = run("--headless --build " + std::to_string(m.build) + " --frames 9000 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["state"]["GuiScript.failed"], true);
  EXPECT_EQ(r.report["state"][m.escape], true);
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/FailPanel/Title", ""), "任务失败");
  bool chaping = false;
  for (const auto& c : r.report["host_calls"]) chaping = chaping || c["method"] == "chaping";
  EXPECT_TRUE(chaping);
  if (*m.key) {
    EXPECT_FALSE(r.report["store"].contains(m.key));
  }
}

TEST_P(MissionRun, TheWinningScriptCompletesItAndPaysTheReward) {
  const Mission m = GetParam();
  RunResult r = run("--headless --build " + std::to_string(m.build) + " --frames 6000 --store :memory: --input " + win_script(m.build));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& state = r.report["state"];
  EXPECT_EQ(state["GuiScript.completed"], true);
  EXPECT_EQ(state["GuiScript.failed"], false);
  if (*m.key) {
    EXPECT_EQ(r.report["store"][m.key]["value"], 1);
  } else {
    for (auto& [key, value] : r.report["store"].items()) EXPECT_NE(key.rfind("Level", 0), 0u) << key;
  }
  EXPECT_EQ(r.report["store"]["cash"]["value"], m.reward + state["LevelTimer.bonus"].get<int>());
  EXPECT_EQ(r.report["time_scale"], 0.0);
  // The mission timer logs each frame that the completion mark stands.
  int64_t completed_at = -1;
  for (const auto& line : r.report["log"])
    if (line["text"] == "completeTrue" && completed_at < 0) completed_at = line["frame"];
  ASSERT_GE(completed_at, 0) << "the completion never stood";
  for (const auto& line : r.report["log"]) {
    if (line["frame"].get<int64_t>() <= completed_at) {
      EXPECT_NE(line["level"], "error") << line.dump();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MissionRun, ::testing::ValuesIn(kMissions), name_of);

TEST_F(SniperRun, AMoverTimeBelowZeroIsRefusedWithOneLine) {
  std::ifstream in(std::string(SNIPER_SOURCE_DIR) + "/scenes/missions/mission01.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string scene = text.str();
  const std::string speed = "\"speed\": 1.2";
  ASSERT_NE(scene.find(speed), std::string::npos);
  scene.replace(scene.find(speed), speed.size(), speed + ", \"time\": -1");
  write("bad.json", scene);
  RunResult r = run("--headless --scene-file " + path("bad.json").string() + " --frames 5", "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("bad.json: object 'terrorist', BezierMover.time: expected a number from 0 to 2147483648, got -1"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("BezierMover.time"), r.err.rfind("BezierMover.time")) << r.err;  // one line names it
}

}  // namespace
}  // namespace sniper::test

// The twenty missions end to end: left alone (or after one missed shot, where only a shot wakes the
// enemies) each ends as its script says: failed, or with no panel at all; played by the input script
// kept beside this file (the fly-in, then a led shot at a target's head every few seconds), each
// completes and pays its reward and time bonus.
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

#include "sniper_run.h"

namespace sniper::test {
namespace {

enum class LeftAlone { Fails, FailsAfterAMiss, NoPanel };

struct Mission {
  int build;
  LeftAlone left_alone;
  const char* escape;  // the static that the build's failure test reads, "" where the player's health fails it
  const char* key;     // the unlock key, "" for none
  int reward;
};

const Mission kMissions[] = {
    {3, LeftAlone::Fails, "Level1.escape", "Level2", 2900},
    {4, LeftAlone::Fails, "AttackersSniper.escape", "Level3", 3900},
    {5, LeftAlone::Fails, "Level02Walk.escape", "Level4", 4900},
    {6, LeftAlone::Fails, "Level3.escape", "Level5", 5900},
    {7, LeftAlone::NoPanel, "", "Level6", 6900},
    {8, LeftAlone::Fails, "Level9a.escape", "Level8", 7900},
    {9, LeftAlone::Fails, "", "Level9", 8900},
    {10, LeftAlone::Fails, "Level6.escape", "Level10", 9900},
    {11, LeftAlone::NoPanel, "", "Level11", 10900},
    {12, LeftAlone::Fails, "Level7.escape", "Level13", 11900},
    {13, LeftAlone::Fails, "Level8.escape", "Level14", 12900},
    {14, LeftAlone::Fails, "", "Level15", 13900},
    {15, LeftAlone::Fails, "Level7.escape", "Level16", 14900},
    {16, LeftAlone::FailsAfterAMiss, "", "Level17", 15900},
    {17, LeftAlone::Fails, "Level12.escape", "Level18", 16900},
    {18, LeftAlone::FailsAfterAMiss, "", "Level19", 17900},
    {19, LeftAlone::Fails, "Level14First.escape", "Level20", 18900},
    {20, LeftAlone::Fails, "Level15.escape", "", 19900},
    {22, LeftAlone::Fails, "Level9a.escape", "Level7", 20900},
    {23, LeftAlone::NoPanel, "", "Level12", 21900},
};

// The missions whose HUD counter shows the enemies left: it reads 0 once the last is down.
struct Counter {
  int build;
  const char* value;  // the static behind the counter
};
const Counter kCounters[] = {{9, "Level5.counter"}, {14, "Level9.remaining"}};

void PrintTo(const Mission& m, std::ostream* out) { *out << "build " << m.build; }

std::string name_of(const ::testing::TestParamInfo<Mission>& info) { return "build" + std::to_string(info.param.build); }

std::string script(int build, const char* kind) {
  char name[32];
  std::snprintf(name, sizeof name, "build%02d-%s.json", build, kind);
  return mission_input(name);
}

void expect_failed(const Mission& m, const RunResult& r) {
  const nlohmann::json& state = r.report["state"];
  if (*m.escape) {
    // The health bar's failure path clears the mark after each fatal hit; an escape's keeps it.
    EXPECT_EQ(state["GuiScript.failed"], true);
    EXPECT_EQ(state[m.escape], true);
  } else {
    EXPECT_LE(state["PlayerHealth.health"].get<float>(), -5);
  }
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/FailPanel/Title", ""), "任务失败");
  EXPECT_TRUE(host_called(r.report, "chaping"));
  if (*m.key) {
    EXPECT_FALSE(r.report["store"].contains(m.key));
  }
}

void expect_no_panel(const Mission& m, const RunResult& r) {
  EXPECT_EQ(r.report["state"]["GuiScript.completed"], false);
  EXPECT_EQ(r.report["state"]["PlayerHealth.health"], 100.0);
  EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/CompletePanel/Title"));
  EXPECT_FALSE(host_called(r.report, "chaping"));
  EXPECT_FALSE(r.report["store"].contains(m.key));
}

class MissionRun : public SniperRun, public ::testing::WithParamInterface<Mission> {};

TEST_P(MissionRun, LeftAloneItEndsAsItsScriptSays) {
  const Mission m = GetParam();
  const std::string args = "--headless --build " + std::to_string(m.build) + " --frames 12000 --store :memory:";
  RunResult r = run(args);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  if (m.left_alone == LeftAlone::Fails) {
    expect_failed(m, r);
    return;
  }
  expect_no_panel(m, r);
  if (m.left_alone == LeftAlone::FailsAfterAMiss) {
    RunResult missed = run(args + " --input " + script(m.build, "miss"));
    ASSERT_EQ(missed.exit_code, 0) << missed.err;
    EXPECT_EQ(missed.report["state"]["General.score"], 0);
    expect_failed(m, missed);
  }
}

TEST_P(MissionRun, TheKillInputCompletesItAndPaysTheReward) {
  const Mission m = GetParam();
  RunResult r = run("--headless --build " + std::to_string(m.build) + " --frames 12000 --store :memory: --input " + script(m.build, "win"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& state = r.report["state"];
  EXPECT_EQ(state["GuiScript.completed"], true);
  EXPECT_EQ(state["GuiScript.failed"], false);
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/CompletePanel/Title", ""), "任务完成");
  for (const Counter& c : kCounters)
    if (c.build == m.build) {
      EXPECT_EQ(state[c.value], 0);
      EXPECT_EQ(r.report["texts"].value("MissionHUD/Counter", ""), "0");
    }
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

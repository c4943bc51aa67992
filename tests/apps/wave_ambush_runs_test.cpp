// The fights end to end at 1/60 s. Left alone, the waves of build 14 wear the player's health down
// to the failure panel, while the guards of builds 16 and 18 stand at their posts; one missed shot
// brings the guards in to the same end. Played by the kill input kept in missions/, each mission
// completes and pays its reward and time bonus, and the wave drill completes at its third kill
// without paying anything.
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

std::string input(const std::string& file) { return std::string(SNIPER_SOURCE_DIR) + "/tests/apps/missions/" + file; }

bool asked_for_ad(const RunResult& r) {
  for (const auto& c : r.report["host_calls"])
    if (c["method"] == "chaping") return true;
  return false;
}

struct Unplayed {
  int build;
  const char* input;  // "" for none
  int frames;
  bool fails;
  const char* key;  // the unlock key, never written here
};

const Unplayed kUnplayed[] = {
    {14, "", 12000, true, "Level15"},
    {16, "", 6000, false, "Level17"},
    {18, "", 6000, false, "Level19"},
    {16, "build16-miss.json", 12000, true, "Level17"},
    {18, "build18-miss.json", 12000, true, "Level19"},
};

class UnplayedFight : public SniperRun, public ::testing::WithParamInterface<Unplayed> {};

TEST_P(UnplayedFight, EndsOnTheFailurePanelOnlyOnceTheEnemiesCome) {
  const Unplayed u = GetParam();
  const std::string script = *u.input ? " --input " + input(u.input) : "";
  RunResult r = run("--headless --build " + std::to_string(u.build) + " --frames " + std::to_string(u.frames) + " --store :memory:" + script);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const double health = r.report["state"]["PlayerHealth.health"];
  if (u.fails) {
    EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/FailPanel/Title", ""), "任务失败");
    EXPECT_LE(health, -5);
  } else {
    EXPECT_EQ(health, 100);
    EXPECT_FALSE(asked_for_ad(r));
    EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  }
  EXPECT_FALSE(r.report["store"].contains(u.key));
}

INSTANTIATE_TEST_SUITE_P(Table, UnplayedFight, ::testing::ValuesIn(kUnplayed), [](const auto& info) {
  return "build" + std::to_string(info.param.build) + (*info.param.input ? "_one_missed_shot" : "_without_input");
});

struct Won {
  int build;
  const char* key;
  int reward;
};

const Won kWon[] = {{14, "Level15", 13900}, {16, "Level17", 15900}, {18, "Level19", 17900}};

class WonFight : public SniperRun, public ::testing::WithParamInterface<Won> {};

TEST_P(WonFight, TheKillInputCompletesItAndPaysTheReward) {
  const Won w = GetParam();
  RunResult r = run("--headless --build " + std::to_string(w.build) + " --frames 12000 --store :memory: --input " +
                    input("build" + std::to_string(w.build) + "-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& state = r.report["state"];
  EXPECT_EQ(state["GuiScript.completed"], true);
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/CompletePanel/Title", ""), "任务完成");
  EXPECT_EQ(r.report["store"][w.key]["value"], 1);
  EXPECT_EQ(r.report["store"]["cash"]["value"], w.reward + state["LevelTimer.bonus"].get<int>());
  if (w.build == 14) {
    EXPECT_EQ(state["Level9.remaining"], 0);
    EXPECT_EQ(r.report["texts"].value("MissionHUD/Counter", ""), "0");
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WonFight, ::testing::ValuesIn(kWon),
                         [](const auto& info) { return "build" + std::to_string(info.param.build); });

TEST_F(SniperRun, TheWaveDrillCompletesAtTheThirdKillAndPaysNothing) {
  RunResult r = run("--headless --build 30 --frames 3000 --store :memory: --input " + input("build30-win.json"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["scene"], "WaveDrill");
  EXPECT_EQ(r.report["state"]["General.score"], 30);
  EXPECT_EQ(r.report["texts"].value("MissionKit/Canvas/CompletePanel/Title", ""), "任务完成");
  EXPECT_FALSE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  for (auto& [key, value] : r.report["store"].items()) EXPECT_NE(key.rfind("Level", 0), 0u) << key;
  EXPECT_EQ(r.report["store"]["cash"]["value"], 0);
  // The panel opens after the third shot, fired at frame 1170.
  ASSERT_TRUE(asked_for_ad(r));
  for (const auto& c : r.report["host_calls"]) EXPECT_GT(c["frame"].get<int>(), 1170);
}

}  // namespace
}  // namespace sniper::test

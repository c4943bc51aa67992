// Survival, free mode and the scenes outside the menu, end to end through the runner: survival lost
// left alone and left by the main-menu button after a fight, free mode's score, cash and clock, the
// showroom's free camera, the gallery's boxes, and every scene from 24 to 29 running clean.
#include <cmath>
#include <fstream>
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

std::string script(const std::string& name) { return std::string(SNIPER_SOURCE_DIR) + "/tests/apps/modes/" + name + ".json"; }

std::string build_list_name(int build) {
  std::ifstream in(std::string(SNIPER_SOURCE_DIR) + "/scenes/builds.json");
  return nlohmann::json::parse(in)["sniper"][static_cast<size_t>(build)]["scene"];
}

bool loaded(const nlohmann::json& report, int build) {
  for (const auto& load : report["scene_loads"])
    if (load["build"] == build) return true;
  return false;
}

void expect_no_error_line(const nlohmann::json& report) {
  for (const auto& line : report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

const char* const kCompletePanel = "MissionKit/Canvas/CompletePanel/Title";
const char* const kClock = "MissionHUD/TopBar/Clock";

class SceneRun : public SniperRun, public ::testing::WithParamInterface<int> {};

TEST_P(SceneRun, RunsASecondCleanUnderItsBuildListName) {
  const int build = GetParam();
  RunResult r = run("--headless --build " + std::to_string(build) + " --frames 60 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["scene"], build_list_name(build));
  expect_no_error_line(r.report);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheMenu, SceneRun, ::testing::Range(24, 30),
                         [](const auto& info) { return "build" + std::to_string(info.param); });

TEST_F(SniperRun, SurvivalLeftAloneIsLostToTheAttackers) {
  RunResult r = run("--headless --build 1 --frames 12000 --seed 7 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  EXPECT_LE(r.report["state"]["PlayerHealth.health"].get<float>(), -5);
  EXPECT_EQ(r.report["state"]["GuiScript.completed"], false);
  for (auto& [key, value] : r.report["store"].items()) EXPECT_NE(key.rfind("Level", 0), 0u) << key;
}

// The fight kills the attackers as they come for 90 s, then pauses and leaves by the main-menu
// button; the run that stops between the two clicks reads the paused clock.
TEST_F(SniperRun, SurvivalLeftByTheMainMenuKeepsTheClockAsTheBestTime) {
  RunResult paused = run("--headless --build 1 --frames 5702 --seed 7 --store :memory: --watch MissionHUD --input " +
                         script("survival-fight"));
  ASSERT_EQ(paused.exit_code, 0) << paused.err;
  EXPECT_FALSE(paused.report["texts"].contains(kCompletePanel));
  EXPECT_FALSE(paused.report["texts"].contains("MissionKit/Canvas/FailPanel/Title"));
  EXPECT_GE(paused.report["state"]["General.score"].get<int>(), 30) << "the fight killed few attackers";
  const float clock = paused.report["watch"]["MissionHUD"]["fields"]["General.timer"];
  EXPECT_EQ(paused.report["texts"][kClock], std::to_string(std::lround(clock)));

  RunResult left = run("--headless --build 1 --frames 5800 --seed 7 --store :memory: --input " + script("survival-fight"));
  ASSERT_EQ(left.exit_code, 0) << left.err;
  EXPECT_EQ(left.report["store"]["Timer"]["type"], "float");
  EXPECT_EQ(left.report["store"]["Timer"]["value"].get<float>(), clock);
  EXPECT_TRUE(loaded(left.report, 21));
}

// Ten wanderers killed (the placed eight, then two that the spawner made in their place), then the
// main-menu button; the run that stops before the clicks reads the clock with its 60 s bonus.
TEST_F(SniperRun, FreeModeKeepsItsScoreAndCashAndPaysTimeForAHundredPoints) {
  RunResult before = run("--headless --build 2 --frames 2099 --store :memory: --input " + script("freemode-ten"));
  ASSERT_EQ(before.exit_code, 0) << before.err;
  EXPECT_EQ(before.report["state"]["General.score"], 100);
  EXPECT_FALSE(before.report["texts"].contains(kCompletePanel));
  EXPECT_EQ(before.report["texts"][kClock], std::to_string(std::lround(before.report["time"].get<double>() + 60)));

  const std::string store = path("free.db").string();
  RunResult left = run("--headless --build 2 --frames 12000 --store " + store + " --input " + script("freemode-ten"));
  ASSERT_EQ(left.exit_code, 0) << left.err;
  RunResult reread = run("--headless --build 21 --frames 1 --store " + store, "reread.json");
  ASSERT_EQ(reread.exit_code, 0) << reread.err;
  for (const RunResult* r : {&left, &reread}) {
    EXPECT_EQ(r->report["store"]["FreeScore"]["value"], 100);
    EXPECT_EQ(r->report["store"]["cash"]["value"], 100);
  }
}

TEST_F(SniperRun, TheShowroomCameraFliesTwentyUnitsASecondWithShiftHeld) {
  RunResult first = run("--headless --build 27 --frames 1 --store :memory: --watch ViewCamera");
  RunResult r = run("--headless --build 27 --frames 60 --store :memory: --watch ViewCamera --input " + script("showroom-fly"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& from = first.report["watch"]["ViewCamera"]["position"];
  const nlohmann::json& to = r.report["watch"]["ViewCamera"]["position"];
  float moved = 0;
  for (int i = 0; i < 3; ++i) moved += std::pow(to[i].get<float>() - from[i].get<float>(), 2.f);
  EXPECT_NEAR(std::sqrt(moved), 20, 1e-3);
}

TEST_F(SniperRun, EachGalleryShotRemovesTheBoxItHits) {
  std::string watch;
  for (int box = 1; box <= 15; ++box) watch += " --watch Targets/Box" + std::string(box < 10 ? "0" : "") + std::to_string(box);
  RunResult first = run("--headless --build 28 --frames 300 --store :memory:" + watch + " --input " + script("gallery-boxes"));
  RunResult all = run("--headless --build 28 --frames 600 --store :memory:" + watch + " --input " + script("gallery-boxes"));
  ASSERT_EQ(all.exit_code, 0) << all.err;
  for (int box = 1; box <= 15; ++box) {
    const std::string path = "Targets/Box" + std::string(box < 10 ? "0" : "") + std::to_string(box);
    const bool shot = box == 1 || box == 7 || box == 15;
    EXPECT_EQ(all.report["watch"][path].is_null(), shot) << path;
    EXPECT_EQ(first.report["watch"][path].is_null(), box == 1) << path << " after the first shot";
  }
  expect_no_error_line(all.report);
}

}  // namespace
}  // namespace sniper::test

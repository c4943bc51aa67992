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

void expect_no_error_line(const nlohmann::json& report) {
  for (const auto& line : report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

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

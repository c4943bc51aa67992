// The sniper executable's headless runs: options, report, damaged input.
#include <random>

#include "sniper_run.h"

namespace sniper::test {
namespace {

TEST_F(SniperRun, ReportHoldsEveryKeyAfterAFixedRun) {
  RunResult r = run("--headless --build 0 --frames 120 --dt 0.05 --store :memory:");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (const char* key : {"frames", "build", "scene", "time", "real_time", "clock", "time_scale", "fixed_delta", "store",
                          "texts", "log", "scene_loads", "audio", "host_calls", "state", "state_hash", "watch"})
    EXPECT_TRUE(r.report.contains(key)) << key;
  EXPECT_EQ(r.report["frames"], 120);
  EXPECT_DOUBLE_EQ(r.report["real_time"].get<double>(), 6.0);
  EXPECT_DOUBLE_EQ(r.report["time"].get<double>(), 6.0);
  EXPECT_EQ(r.report["build"], 0);
  EXPECT_EQ(r.report["scene"], "Menu");
  EXPECT_EQ(r.report["scene_loads"].size(), 1u);
  // Without --hash-every only the final hash, as 16 hex digits.
  EXPECT_EQ(r.report["state_hash"]["final"].get<std::string>().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(r.report["state_hash"]["final"].get<std::string>().size(), 16u);
  EXPECT_EQ(r.report["state_hash"]["every"], nlohmann::json::array());
}

TEST_F(SniperRun, BadOptionsExitWithTwoAndOneLine) {
  const char* cases[] = {"--frames abc", "--dt -1", "--hash-every 0", "--build 1 --scene Menu", "--clock yesterday --headless",
                         "--scene NoSuchScene --headless", "--no-such-option"};
  for (const char* args : cases) {
    RunResult r = run(args, "");
    EXPECT_EQ(r.exit_code, 2) << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), r.err.find("[error]") == std::string::npos ? 1 : 2)
        << args << ": " << r.err;
  }
}

TEST_F(SniperRun, ABadInputScriptOrSceneFileExitsWithTwo) {
  write("script.json", R"({"events": [{"frame": 1, "key": "NoKey", "down": true}]})");
  RunResult r = run("--headless --frames 1 --input " + path("script.json").string(), "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("event 0: unknown key \"NoKey\""), std::string::npos) << r.err;
  write("scene.json", R"({"scene": "s", "objects": [{"id": "o", "components": [{"type": "Nope"}]}]})");
  r = run("--headless --frames 1 --scene-file " + path("scene.json").string(), "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("unknown component type \"Nope\""), std::string::npos) << r.err;
}

TEST_F(SniperRun, ADamagedStoreIsSetAsideAndAFreshOneMade) {
  std::mt19937 gen(1);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(gen());
  write("settings.db", bytes);
  RunResult r = run("--headless --frames 3");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  bool logged = false;
  for (const auto& line : r.report["log"])
    logged = logged || (line["level"] == "error" && line["text"].get<std::string>().find("settings.db") != std::string::npos);
  EXPECT_TRUE(logged) << r.report["log"].dump();
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path("")))
    aside += entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(aside, 1);
  // The fresh store is valid: a second run opens it without an error.
  RunResult again = run("--headless --frames 1", "again.json");
  for (const auto& line : again.report["log"]) EXPECT_NE(line["level"], "error") << line.dump();
}

TEST_F(SniperRun, InputScriptTestAidsWarnWhenThereIsNothingToActOn) {
  write("script.json", R"({"events": [{"frame": 2, "click": "Canvas/Pause"}, {"frame": 2, "aim": "Target"},
                                      {"frame": 3, "call": "Camera.Render"}]})");
  RunResult r = run("--headless --frames 4 --store :memory: --input " + path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> warnings;
  for (const auto& line : r.report["log"])
    if (line["level"] == "warning") warnings.push_back(line["text"]);
  ASSERT_EQ(warnings.size(), 3u) << r.report["log"].dump();
  EXPECT_NE(warnings[0].find("click Canvas/Pause"), std::string::npos);
  EXPECT_NE(warnings[1].find("aim Target"), std::string::npos);
  EXPECT_NE(warnings[2].find("Camera has no method \"Render\""), std::string::npos) << warnings[2];
}

TEST_F(SniperRun, ReportTextsHoldTheWorldsTextsAndScriptedClicksReachToggles) {
  write("scene.json", R"({"scene": "hud", "objects": [{"id": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"id": "Title", "components": [{"type": "Text", "fields": {"text": "选择水平"}}]},
    {"id": "Off", "active": false, "components": [{"type": "Text", "fields": {"text": "hidden"}}]},
    {"id": "Sound", "components": [{"type": "Image"}, {"type": "Toggle"}]}]}]})");
  write("script.json", R"({"events": [{"frame": 2, "click": "Canvas/Sound"}, {"frame": 2, "click": "Canvas/Title"}]})");
  RunResult r = run("--headless --frames 3 --store :memory: --scene-file " + path("scene.json").string() +
                    " --input " + path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["texts"], nlohmann::json({{"Canvas/Title", "选择水平"}}));
  std::vector<std::string> warnings;
  for (const auto& line : r.report["log"])
    if (line["level"] == "warning") warnings.push_back(line["text"]);
  EXPECT_EQ(warnings, (std::vector<std::string>{"click Canvas/Title: the object has no button or toggle in the world"}));
}

TEST_F(SniperRun, WatchReportsWorldPoseOrNull) {
  RunResult r = run("--headless --frames 1 --store :memory: --watch \"Main Camera\" --watch Nobody");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["watch"]["Nobody"], nullptr);
  EXPECT_EQ(r.report["watch"]["Main Camera"]["active"], true);
  EXPECT_EQ(r.report["watch"]["Main Camera"]["position"], nlohmann::json::array({0, 1, -10}));
}

}  // namespace
}  // namespace sniper::test

// The snake program end to end: its start screen on a fresh store, a game to the top wall and its
// reload, the wrap-around without walls, food on the head's path, the food placer's host call, and a
// damaged scene file.
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

// The trailing space lets each test append its options directly.
constexpr const char* kSnake = "--program snake --headless ";
// The food test runs this scene as it stands; the damaged-file test edits a copy of its text.
const std::string kFixture = std::string(SNIPER_SOURCE_DIR) + "/tests/snake/fixtures/food.json";

// The key must be in the store: the report is const here, and nlohmann's const operator[] neither
// adds a missing key nor throws for it.
int store_int(const nlohmann::json& report, const char* key) { return report["store"][key]["value"].get<int>(); }

TEST_F(SniperRun, TheSnakeStartsOnItsStartScreenAndNormalisesAFreshStore) {
  RunResult r = run(std::string(kSnake) + "--store :memory: --frames 3");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["program"], "snake");
  EXPECT_EQ(r.report["build"], 0);
  EXPECT_EQ(r.report["texts"]["Canvas/Last"], "上次：长度0，分数0");
  EXPECT_EQ(r.report["texts"]["Canvas/Best"], "最好：长度0，分数0");
  EXPECT_EQ(r.report["store"]["sh"]["value"], "sh01");
  EXPECT_EQ(r.report["store"]["sb01"]["value"], "sb0101");
  EXPECT_EQ(r.report["store"]["sb02"]["value"], "sb0102");
  // 1 means walls are on; the run that clicks NoWalls ends with 0.
  EXPECT_EQ(store_int(r.report, "border"), 1);
}

// Two runs play the same script. The first stops at frame 300, between the death and the reload,
// where the dead head and the final display can still be read; the second goes on to frame 420,
// past the reload.
TEST_F(SniperRun, WithWallsTheHeadDiesAtTheTopAndTheGameReloads) {
  write("walls.json", R"({"events": [{"frame": 2, "click": "Canvas/Start"}]})");
  const std::string args = std::string(kSnake) + "--input " + path("walls.json").string() + " --watch Canvas --watch Canvas/Head ";
  // Before the reload: what the display showed at the death, and what was stored.
  RunResult dead = run(args + "--store :memory: --frames 300", "dead.json");
  ASSERT_EQ(dead.exit_code, 0) << dead.err;
  const nlohmann::json& shown = dead.report["watch"]["Canvas"]["fields"];
  EXPECT_EQ(dead.report["watch"]["Canvas/Head"]["fields"]["SnakeHead.isDie"], true);
  // The display is the reference: the stored length and score must equal what it held at the
  // death, whatever the snake ate on the way.
  EXPECT_EQ(store_int(dead.report, "lastl"), shown["MainUIController.length"].get<int>());
  EXPECT_EQ(store_int(dead.report, "lasts"), shown["MainUIController.score"].get<int>());
  EXPECT_EQ(dead.report["watch"]["Canvas/Head"]["position"][1], 360.0);

  RunResult r = run(args + "--store " + path("s.db").string() + " --frames 420");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const nlohmann::json& loads = r.report["scene_loads"];
  // The start screen, the game opened by the click at frame 2, and the game again after the death.
  ASSERT_EQ(loads.size(), 3u) << loads.dump();
  EXPECT_EQ(loads[1]["frame"], 2);
  EXPECT_EQ(loads[1]["build"], 1);
  EXPECT_EQ(loads[2]["build"], 1);
  // The window of frames 320 to 330 lies after the first run's last frame, which is why that run
  // still sees the dead head.
  EXPECT_NEAR(loads[2]["frame"].get<int>(), 325, 5);
  EXPECT_EQ(r.report["watch"]["Canvas/Head"]["fields"]["SnakeHead.isDie"], false) << "a new head";
  // The new game must leave the last score in the store as the death wrote it.
  EXPECT_EQ(store_int(r.report, "lasts"), store_int(dead.report, "lasts"));
}

// NoWalls is clicked one frame before Start, so the choice is made before the game scene loads.
// The run lasts 420 frames like the walled one, long enough for a death and reload to show as a
// third load.
TEST_F(SniperRun, WithoutWallsTheHeadWrapsToTheBottom) {
  write("no_walls.json", R"({"events": [{"frame": 1, "click": "Canvas/NoWalls"}, {"frame": 2, "click": "Canvas/Start"}]})");
  RunResult r = run(std::string(kSnake) + "--store " + path("s.db").string() + " --input " + path("no_walls.json").string() +
                    " --frames 420 --watch Canvas/Head");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["scene_loads"].size(), 2u) << "one load of the game, no reload";
  EXPECT_EQ(store_int(r.report, "border"), 0);
  const nlohmann::json& head = r.report["watch"]["Canvas/Head"];
  EXPECT_EQ(head["fields"]["SnakeHead.isDie"], false);
  // The walled run meets the top at y 360, so a head below 0 at the end has come back in from the
  // bottom.
  EXPECT_LT(head["position"][1].get<double>(), 0);
}

TEST_F(SniperRun, FoodOnTheHeadsPathIsEatenAndCounted) {
  // The fixture is a scene file of its own, and --as-build 1 runs it under the game's build
  // number.
  RunResult r = run(std::string(kSnake) + "--store :memory: --scene-file " + kFixture + " --as-build 1 --frames 120");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["texts"]["Canvas/Score"], "得分:\n5");
  EXPECT_EQ(r.report["texts"]["Canvas/Length"], "长度:\n1");
}

TEST_F(SniperRun, TheFoodPlacersHandlerAsksTheHostAndLogs) {
  write("gg.json", R"({"events": [{"frame": 2, "call": "FoodMaker.gg"}]})");
  RunResult r = run(std::string(kSnake) + "--build 1 --store :memory: --input " + path("gg.json").string() + " --frames 5");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(r.report["host_calls"].size(), 1u);
  EXPECT_EQ(r.report["host_calls"][0]["method"], "chaping");
  EXPECT_EQ(r.report["host_calls"][0]["args"], nlohmann::json::array());
  bool logged = false;
  // The log is scanned for the line because other lines may surround it; source and text must
  // match on the same line.
  for (const auto& line : r.report["log"]) logged |= line["source"] == "FoodMaker" && line["text"] == "111";
  EXPECT_TRUE(logged);
}

TEST_F(SniperRun, ADamagedSnakeSceneFileIsOneErrorLineAndNothingRuns) {
  std::ifstream in(kFixture);
  std::stringstream text;
  text << in.rdbuf();
  std::string damaged = text.str();
  // Swaps the number for a string, so the file stays valid JSON and only the field's type is
  // wrong. The search text is exactly 10 characters long and must match the fixture's spacing; if
  // it were not found, replace would throw std::out_of_range.
  damaged.replace(damaged.find("\"step\": 30"), 10, "\"step\": \"thirty\"");
  write("damaged.json", damaged);
  RunResult r = run(std::string(kSnake) + "--store :memory: --scene-file " + path("damaged.json").string() + " --frames 5");
  EXPECT_EQ(r.exit_code, 2);
  // The message must name the component and the field, so that the bad value can be found in the
  // scene file.
  EXPECT_NE(r.err.find("SnakeHead.step"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

}  // namespace
}  // namespace sniper::test

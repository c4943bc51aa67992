// The player rig played end to end on the range: keyboard and mouse, then touch.
#include "sniper_run.h"

namespace sniper::test {
namespace {

using RigRun = SniperRun;

// Keeps each log line whose level is not "info", so warnings fail a test as well as errors.
// Returning the lines, not a count, puts them in the failure message.
nlohmann::json errors(const nlohmann::json& report) {
  // It must start as an empty array: a default json value is null, which would not equal the empty
  // array that the tests compare with.
  nlohmann::json out = nlohmann::json::array();
  for (const auto& line : report["log"])
    if (line["level"] != "info") out.push_back(line);
  return out;
}

// Walking and firing are checked by their results; the jump, the turn and the zoom are run for the
// log check, which fails on any line above info.
TEST_F(RigRun, KeyboardAndMouseWalkJumpTurnZoomAndFire) {
  write("input.json", R"({"events": [
    {"frame": 5, "key": "W", "down": true}, {"frame": 65, "key": "W", "down": false},
    {"frame": 70, "key": "Space", "down": true}, {"frame": 72, "key": "Space", "down": false},
    {"frame": 100, "axis": "Mouse X", "value": 1}, {"frame": 106, "axis": "Mouse X", "value": 0},
    {"frame": 120, "aim": "Target/Body"}, {"frame": 125, "key": "Mouse1", "down": true}, {"frame": 126, "key": "Mouse1", "down": false},
    {"frame": 200, "aim": "Target/Body"}, {"frame": 202, "key": "Mouse0", "down": true}, {"frame": 204, "key": "Mouse0", "down": false}]})");
  RunResult r = run("--headless --scene range --frames 300 --input " + path("input.json").string() + " --watch Player");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(errors(r.report), nlohmann::json::array()) << r.report["log"].dump();
  // W is held from frame 5 to 65, which is 60 frames or one second, so about 5 units along z; the
  // limit of 4 leaves room for starting and stopping.
  EXPECT_GT(r.report["watch"]["Player"]["position"][2].get<double>(), 4.0);  // about a second at 5 units/s
  EXPECT_EQ(r.report["state"]["Gun.shot"], true);
}

// The drag starts at frame 60, a full second in, when the controls are already showing.
TEST_F(RigRun, TouchButtonsAndPadTurnZoomAndFire) {
  // The touch controls show after half a second; the pad covers the left of the screen.
  write("input.json", R"({"events": [
    {"frame": 60, "touch": {"id": 1, "phase": "began", "x": 300, "y": 300}},
    {"frame": 61, "touch": {"id": 1, "phase": "moved", "x": 400, "y": 300}},
    {"frame": 62, "touch": {"id": 1, "phase": "ended", "x": 400, "y": 300}},
    {"frame": 80, "button": "Zoom", "down": true}, {"frame": 81, "button": "Zoom", "down": false},
    {"frame": 150, "button": "Fire", "down": true}, {"frame": 152, "button": "Fire", "down": false}]})");
  RunResult r = run("--headless --touch --scene range --frames 200 --input " + path("input.json").string() + " --watch Player/Head");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(errors(r.report), nlohmann::json::array()) << r.report["log"].dump();
  // The drag goes from x 300 to 400 at a constant y, so about 20 degrees of yaw are expected, and
  // half of that passes.
  EXPECT_GT(r.report["watch"]["Player/Head"]["euler"][1].get<double>(), 10.0);  // 100 px × 0.2 turned right
  EXPECT_EQ(r.report["state"]["Gun.shot"], true);
}

}  // namespace
}  // namespace sniper::test

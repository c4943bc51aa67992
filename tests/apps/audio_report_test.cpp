// The report's record of what played.
#include "sniper_run.h"

namespace sniper::test {
namespace {

// No input is given, so the source has to start by itself in frame 0 for the list to hold its one
// entry.
TEST_F(SniperRun, TheReportListsWhatPlayed) {
  write("scene.json", R"({"scene": "s", "objects": [
    {"id": "rifle", "components": [{"type": "AudioSource", "fields": {"clip": "gun_fire", "pitch": 0.5, "volume": 0.8}}]}]})");
  RunResult r = run("--headless --frames 2 --scene-file " + path("scene.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(r.report["audio"].size(), 1u) << r.report["audio"].dump();
  const auto& a = r.report["audio"][0];
  EXPECT_EQ(a["frame"], 0);
  EXPECT_EQ(a["kind"], "play");
  EXPECT_EQ(a["clip"], "gun_fire");
  EXPECT_FLOAT_EQ(a["pitch"].get<float>(), 0.5f);
  // 0.8 has no exact binary form, so the value is read back as a float and compared with a small
  // tolerance.
  EXPECT_FLOAT_EQ(a["volume"].get<float>(), 0.8f);
}

}  // namespace
}  // namespace sniper::test

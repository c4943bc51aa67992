// Replays of the range with its scripted shots: the same seed, clock and input give the same report
// and the same state hash at every sampled frame; a different input or seed shows where it diverges.
#include <string>

#include "sniper_run.h"

namespace sniper::test {
namespace {

constexpr int kFrames = 600;  // past the second shot (frame 370) and the end of its bullet time
constexpr int kEvery = 10;

std::string range_args(const std::string& input, int seed) {
  return "--headless --scene range --frames " + std::to_string(kFrames) + " --hash-every " + std::to_string(kEvery) +
         " --seed " + std::to_string(seed) + " --clock \"2026-05-01 10:00:00\" --store :memory: --input " + input;
}

// The first sampled frame whose hashes differ, as "frame F: X against Y"; empty when none does.
std::string first_divergence(const nlohmann::json& a, const nlohmann::json& b) {
  const auto& ea = a["state_hash"]["every"];
  const auto& eb = b["state_hash"]["every"];
  for (size_t i = 0; i < ea.size() && i < eb.size(); ++i)
    if (ea[i] != eb[i])
      return "frame " + ea[i]["frame"].dump() + ": " + ea[i]["hash"].get<std::string>() + " against " +
             eb[i]["hash"].get<std::string>();
  if (ea.size() != eb.size()) return "the lists differ in length";
  return "";
}

// The top-level keys whose values differ between two reports.
std::string differing_keys(const nlohmann::json& a, const nlohmann::json& b) {
  std::string out;
  for (const auto& [key, value] : a.items())
    if (!b.contains(key) || b[key] != value) out += " " + key;
  for (const auto& [key, value] : b.items())
    if (!a.contains(key)) out += " " + key;
  return out;
}

std::string shots_script() { return std::string(SNIPER_SOURCE_DIR) + "/scenes/demo/range_shots.json"; }

TEST_F(SniperRun, TheRangesScriptedShotsReplayToTheSameReportAndHashes) {
  RunResult a = run(range_args(shots_script(), 7), "a.json");
  RunResult b = run(range_args(shots_script(), 7), "b.json");
  ASSERT_EQ(a.exit_code, 0) << a.err;
  ASSERT_EQ(b.exit_code, 0) << b.err;
  // The replay is worth comparing: both shots kill, and bullet time slowed the game.
  EXPECT_EQ(a.report["state"]["General.score"], 20);
  EXPECT_LT(a.report["time"].get<double>(), a.report["real_time"].get<double>() - 1);
  EXPECT_EQ(a.report["state_hash"]["every"].size(), size_t{kFrames / kEvery});
  EXPECT_EQ(a.report["state_hash"]["every"].back()["hash"], a.report["state_hash"]["final"]);
  // Headless time, the clock included, follows the frames' dt, so no key is exempt.
  EXPECT_EQ(a.report["clock"], "2026-05-01 10:00:10");
  EXPECT_EQ(first_divergence(a.report, b.report), "") << "the replay diverged";
  EXPECT_EQ(differing_keys(a.report, b.report), "");
}

TEST_F(SniperRun, ADifferentInputOrSeedChangesTheHashFromWhereTheRunsDiffer) {
  // The same script without its second aim and shot: equal until frame 360, different from then on.
  write("first_shot.json", R"({"events": [{"frame": 60, "aim": "Target/Head"}, {"frame": 70, "call": "GunHanddle.Shoot"}]})");
  RunResult both = run(range_args(shots_script(), 7), "both.json");
  RunResult first = run(range_args(path("first_shot.json").string(), 7), "first.json");
  RunResult seed = run(range_args(shots_script(), 8), "seed.json");
  ASSERT_EQ(both.exit_code, 0) << both.err;
  ASSERT_EQ(first.exit_code, 0) << first.err;
  ASSERT_EQ(seed.exit_code, 0) << seed.err;
  EXPECT_EQ(first_divergence(both.report, first.report).rfind("frame 360:", 0), 0u)
      << first_divergence(both.report, first.report);
  EXPECT_NE(both.report["state_hash"]["final"], first.report["state_hash"]["final"]);
  EXPECT_NE(both.report["state_hash"]["final"], seed.report["state_hash"]["final"]);
}

}  // namespace
}  // namespace sniper::test

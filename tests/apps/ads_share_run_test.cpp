// The ad manager's set-up, the rewarded-video tally and the screenshot share, run end to end.
#include <filesystem>

#include "sniper_run.h"

namespace sniper::test {
namespace {

// Keeps the order of host_calls, so comparing the result also checks the order of the calls.
std::vector<std::string> methods(const nlohmann::json& report) {
  std::vector<std::string> out;
  for (const auto& c : report["host_calls"]) out.push_back(c["method"]);
  return out;
}

// The button call at frame 10 leads to a second scene load within the 60 frames. A manager that
// set itself up again there would lengthen the list of ad calls, so the exact match fails on any
// repeat.
TEST_F(SniperRun, RangeSetsUpTheAdsOnceAndTheManagerOutlivesTheScene) {
  write("script.json", R"({"events": [{"frame": 10, "call": "GuiScript.NextButton"}]})");
  RunResult r = run("--headless --scene range --as-build 3 --frames 60 --store :memory: --input " +
                    path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.report["scene_loads"].size(), 2u);
  std::vector<std::string> ads;
  for (const std::string& m : methods(r.report))
    if (m.starts_with("ads.") || m.starts_with("video.")) ads.push_back(m);
  EXPECT_EQ(ads, (std::vector<std::string>{"ads.initialise", "ads.banner.create", "ads.banner.load", "ads.banner.hide",
                                           "ads.banner.create", "ads.banner.move", "ads.banner.load", "ads.banner.hide",
                                           "ads.interstitial.create", "ads.interstitial.load", "video.initialise"}));
  // These indexes go into the unfiltered list, so they also need the ad calls to be the first host
  // calls of the run. Counting from 0, entry 8 is ads.interstitial.create and entry 10 is
  // video.initialise.
  const auto& calls = r.report["host_calls"];
  EXPECT_EQ(calls[0]["args"][0], "app-id");
  EXPECT_EQ(calls[1]["args"][1], "banner-id");
  EXPECT_EQ(calls[8]["args"][0], "interstitial-id");
  EXPECT_EQ(calls[10]["args"][0], "video-game-id");
  EXPECT_EQ(r.report["state"]["Ads_Manager.Instance"], "AdsManager:Ads_Manager");
}

// The mode is both the value given to --ads and the suffix of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct TallyCase {
  const char* mode;
  int tally;  // 0: no key
};

struct RewardedRuns : SniperRun, ::testing::WithParamInterface<TallyCase> {};

TEST_P(RewardedRuns, TwoRewardedVideosLeaveTheirTallyInTheStoreFile) {
  write("script.json", R"({"events": [{"frame": 10, "call": "Ads_Manager.ShowRewarded_VideoElseAdmob"},
                                      {"frame": 100, "call": "Ads_Manager.ShowRewarded_VideoElseAdmob"}]})");
  // The store has to be a real file here, because a second process reads the tally back.
  const std::string store = path("store.db").string();
  RunResult r = run(std::string("--headless --scene range --ads ") + GetParam().mode + " --frames 200 --store " + store +
                    " --input " + path("script.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // One frame with no input is enough to report what the first run saved. The separate report name
  // keeps the two runs' reports apart.
  RunResult again = run("--headless --scene range --frames 1 --store " + store, "again.json");
  // A tally of 0 means the key was never written, so a stored zero fails as well.
  if (GetParam().tally == 0)
    EXPECT_FALSE(again.report["store"].contains("tc"));
  else
    EXPECT_EQ(again.report["store"]["tc"]["value"], GetParam().tally);
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedRuns,
                         ::testing::Values(TallyCase{"ready", 20}, TallyCase{"skipped", 0}, TallyCase{"none", 0}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(SniperRun, UnknownAdsModeExitsTwoWithOneLine) {
  RunResult r = run("--headless --ads sometimes --frames 1", "");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("--ads"), std::string::npos);
  // Exactly one newline means a single finished line; usage text printed after it would fail.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST_F(SniperRun, TwoSharePressesInOneFrameWriteOnePictureAndOneIntent) {
  write("script.json", R"({"events": [{"frame": 5, "call": "ShareButtonScript.ButtonShare"},
                                      {"frame": 5, "call": "ShareButtonScript.ButtonShare"}]})");
  // The file name comes from the fixed clock. Frame 5 is less than a tenth of a second into the
  // run, so the seconds still read 09.
  const auto data = path("data");
  RunResult r = run("--headless --scene range --frames 30 --clock \"2024-03-03 14:05:09\" --store :memory: --input " +
                        path("script.json").string(),
                    "report.json", data);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> files;
  // The listing takes in everything in the folder, so a second picture or any stray file breaks
  // the comparison.
  for (const auto& e : std::filesystem::directory_iterator(data)) files.push_back(e.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"2024-03-03-140509.png"});
  std::vector<nlohmann::json> intents;
  for (const auto& c : r.report["host_calls"])
    if (c["method"] == "startActivity") intents.push_back(c["args"]);
  ASSERT_EQ(intents.size(), 1u);
  const auto& args = intents[0];
  // Only the tail of the argument list is compared: a method name followed by its value.
  EXPECT_EQ(args[args.size() - 2], "setType");
  EXPECT_EQ(args.back(), "image/jpeg");
}

TEST_F(SniperRun, SharesIntoADataFolderThatIsAFileFailWithAnErrorLineEach) {
  write("script.json", R"({"events": [{"frame": 5, "call": "ShareButtonScript.ButtonShare"},
                                      {"frame": 65, "call": "ShareButtonScript.ButtonShare"}]})");
  // A plain file takes the folder's name, so no picture can be written beneath it.
  write("data", "a file, not a folder");
  RunResult r = run("--headless --scene range --frames 90 --store :memory: --input " + path("script.json").string(),
                    "report.json", path("data"));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  int errors = 0;
  // An entry may stand for several equal lines through its repeats count, and one without the
  // count stands for one. Two separate entries or one with repeats 2 both add up to 2.
  for (const auto& line : r.report["log"])
    if (line["level"] == "error") errors += line.value("repeats", 1);
  EXPECT_EQ(errors, 2);
  // A share whose picture failed must not go on to open the intent.
  for (const std::string& m : methods(r.report)) EXPECT_NE(m, "startActivity");
}

}  // namespace
}  // namespace sniper::test

// The avatar program end to end: sniper --program avatar on a copy of data/sample in the run's data
// folder, checked through the report.
#include <algorithm>

#include "sniper_run.h"

namespace sniper::test {
namespace {

class AvatarRun : public SniperRun {
 protected:
  // Working on a copy lets a test damage a bundle without touching the source tree's sample.
  AvatarRun() {
    std::filesystem::copy(std::filesystem::path(SNIPER_SOURCE_DIR) / "data/sample", path(""),
                          std::filesystem::copy_options::recursive);
  }
  RunResult viewer(const std::string& args) {
    return run("--program avatar --headless --store :memory: --frames 5 " + args);
  }
  // Adds up the repeats, so equal lines folded into one entry still count in full. With no text
  // given, each line of the level counts.
  static int64_t count(const nlohmann::json& report, const std::string& level, const std::string& text = "") {
    int64_t n = 0;
    for (const auto& l : report["log"])
      if (l["level"] == level && (text.empty() || l["text"] == text)) n += l.value("repeats", 1);
    return n;
  }
};

TEST_F(AvatarRun, TheViewerShowsTheGirlInVariantOneAndHidesTheRest) {
  const RunResult r = viewer("--watch FemaleTarget --watch MaleTarget --watch FemaleModel");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto& w = r.report["watch"];
  EXPECT_EQ(w["FemaleTarget"]["active"], true);
  EXPECT_EQ(w["MaleTarget"]["active"], false);
  EXPECT_EQ(w["FemaleModel"]["active"], false);
  EXPECT_EQ(r.report["program"], "avatar");
  const auto& renderers = r.report["renderers"];
  for (const std::string target : {"FemaleTarget", "MaleTarget"}) {
    int parts = 0;
    // The slash in the prefix limits the count to renderers below the target. The hidden boy must
    // have his six parts as well, because hiding leaves his renderers in the report.
    for (const auto& [path, v] : renderers.items())
      if (path.rfind(target + "/", 0) == 0) ++parts;
    EXPECT_EQ(parts, 6) << target;
  }
  EXPECT_EQ(renderers["FemaleTarget/hair"]["mesh"], "FemaleModel/hair-1");
  EXPECT_EQ(renderers["FemaleTarget/top"]["materials"].size(), 3u);
  EXPECT_EQ(renderers["FemaleTarget/hair"]["skinned"], true);
  // The sum is the same whether the line is logged as 24 entries or as one entry with repeats 24.
  EXPECT_EQ(count(r.report, "info", "123456"), 24);
  EXPECT_EQ(count(r.report, "error"), 0);
}

TEST_F(AvatarRun, ADragOfTenPixelsLeftOverTheGirlTurnsHerTenDegrees) {
  // The pointer is placed before the button goes down, so only the move from 640 to 630 happens
  // while it is held. Those -10 pixels in x become +10 degrees of yaw, the second euler value.
  write("spin.json", R"({"events": [
    {"frame": 1, "mouse": {"x": 640, "y": 360}},
    {"frame": 2, "key": "Mouse0", "down": true},
    {"frame": 3, "mouse": {"x": 630, "y": 360}},
    {"frame": 4, "key": "Mouse0", "down": false}]})");
  const RunResult r = viewer("--watch FemaleTarget --input " + path("spin.json").string());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NEAR(r.report["watch"]["FemaleTarget"]["euler"][1].get<double>(), 10, 1e-3);
}

TEST_F(AvatarRun, AGirlTargetCutInHalfIsOneErrorAndStopsTheRestOfTheStart) {
  const auto file = path("Quillmoor/abassets/femaletarget.ab");
  // Half a file is still there to be opened, so this tests a broken bundle rather than a missing
  // one.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  const RunResult r = viewer("--watch FemaleTarget --watch MaleModel --watch FemaleModel");
  // A failed load is reported in the log and on the error stream, but the program still ends
  // normally.
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(count(r.report, "error"), 1);
  EXPECT_NE(r.err.find("femaletarget.ab"), std::string::npos) << r.err;
  EXPECT_TRUE(r.report["watch"]["FemaleTarget"].is_null());
  // A null watch means the object was never made. The girl's model was already loaded and hidden
  // before the failure, while the boy's model comes after it and is never reached.
  EXPECT_TRUE(r.report["watch"]["MaleModel"].is_null());
  EXPECT_EQ(r.report["watch"]["FemaleModel"]["active"], false);
}

TEST_F(AvatarRun, TheResourcesBuildShowsOnlyTheGirlWithOneTopMaterial) {
  const RunResult r = viewer("--build 1");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto& renderers = r.report["renderers"];
  // Objects in this build keep the (Clone) suffix, so the plain names used by the other tests
  // would find nothing here. The top has one material, against three in the default build.
  EXPECT_EQ(renderers["FemaleTarget(Clone)/top"]["materials"].size(), 1u);
  EXPECT_FALSE(renderers.contains("MaleTarget(Clone)/top"));
  EXPECT_EQ(count(r.report, "error"), 0);
}

}  // namespace
}  // namespace sniper::test

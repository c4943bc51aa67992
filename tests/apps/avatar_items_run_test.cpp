// The avatar viewer's item panel, toggles and test scene end to end: sniper --program avatar on a
// copy of data/sample, checked through the report.
#include <algorithm>

#include "sniper_run.h"

namespace sniper::test {
namespace {

class AvatarItemsRun : public SniperRun {
 protected:
  // The fixture is built anew for each test, so each one gets its own copy of the sample. The copy
  // must be recursive to bring the subfolders along.
  AvatarItemsRun() {
    std::filesystem::copy(std::filesystem::path(SNIPER_SOURCE_DIR) / "data/sample", path(""),
                          std::filesystem::copy_options::recursive);
  }
  RunResult viewer(const std::string& args) { return run("--program avatar --headless --store :memory: " + args); }
  // Gives one text per log entry in log order and ignores any repeats count, so its size is a
  // number of entries, not of occurrences.
  static std::vector<std::string> texts(const nlohmann::json& report, const std::string& level) {
    std::vector<std::string> out;
    for (const auto& l : report["log"])
      if (l["level"] == level) out.push_back(l["text"]);
    return out;
  }
  // Returns -1 for a missing line, so a caller must check for that before comparing positions.
  static long index_of(const std::vector<std::string>& lines, const std::string& text) {
    auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : it - lines.begin();
  }
};

TEST_F(AvatarItemsRun, ClicksSwitchToTheBoyDressHisHairAndShowTheHairRows) {
  // The clicks are five frames apart and in this order because the hair is picked from the boy's
  // own panel, after the switch to him.
  write("clicks.json", R"({"events": [
    {"frame": 5, "click": "Canvas/Avatars/boy"},
    {"frame": 10, "click": "Canvas/BoyPanel/hair-2"},
    {"frame": 15, "click": "Canvas/Items/BtnHair"}]})");
  const RunResult r = viewer("--input " + path("clicks.json").string() +
                             " --frames 60 --watch Canvas/Items/Scroll/Content --watch MaleTarget --watch FemaleTarget");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto info = texts(r.report, "info");
  ASSERT_GE(index_of(info, "jdksj "), 0);
  // The line above has proved the right side to be 0 or more, so a missing "123", at -1, fails
  // here too.
  EXPECT_GT(index_of(info, "123"), index_of(info, "jdksj "));
  EXPECT_EQ(r.report["renderers"]["MaleTarget/hair"]["mesh"], "MaleModel/hair-2");
  // The girl keeps her first hair, which shows that the click dressed only the boy.
  EXPECT_EQ(r.report["renderers"]["FemaleTarget/hair"]["mesh"], "FemaleModel/hair-1");
  const auto& w = r.report["watch"];
  EXPECT_EQ(w["MaleTarget"]["active"], true);
  EXPECT_EQ(w["FemaleTarget"]["active"], false);
  int active = 0;
  // Inactive rows are listed among the children too, so the flags are summed as 0 or 1 rather than
  // the children counted.
  for (const auto& child : w["Canvas/Items/Scroll/Content"]["children"]) active += child["active"].get<bool>();
  EXPECT_EQ(active, 4);
  EXPECT_TRUE(texts(r.report, "error").empty());
}

TEST_F(AvatarItemsRun, ThePartsBuildLogsTheEyeNamesAndBuildsItsThreeParts) {
  const RunResult r = viewer("--build 2 --frames 5 --watch eye --watch Tester/hair --watch MeshTest/eyes");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> names;
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  for (const auto& t : texts(r.report, "info"))
    if (t.rfind("name = ", 0) == 0) names.push_back(t);
  EXPECT_EQ(names, (std::vector<std::string>{"name = eyes-1", "name = eyes-2", "name = eyes-3"}));
  for (const char* part : {"eye", "Tester/hair", "MeshTest/eyes"}) EXPECT_FALSE(r.report["watch"][part].is_null()) << part;
  EXPECT_EQ(r.report["scene"], "AvatarParts");
}

TEST_F(AvatarItemsRun, AShippedFolderWithoutTheEyeListIsOneErrorNamingTheFile) {
  // The xml folder exists but is empty, so it is the file that is missing and not its folder.
  std::filesystem::create_directories(path("shipped/xml"));
  const RunResult r = viewer("--shipped-dir " + path("shipped").string() + " --frames 5");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto errors = texts(r.report, "error");
  // This must stop the test on a wrong count, since the next line reads the first error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path("shipped").string() + "/xml/EyeData.xml"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace sniper::test

// Colour tags of UI texts: which parts become coloured runs and which stay plain text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/internal/text/color_runs.h"

namespace eng {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

// The expected runs stand in text order; a run without a colour is plain text.
struct Case {
  const char* text;
  std::vector<std::pair<std::string, std::optional<Color>>> runs;
};

TEST(ColorRuns, KnownClosedTagsBecomeRunsAndAnythingElseStaysText) {
  // A tag that is not accepted stays in the text with its brackets, and the scan goes on: after
  // the blue tag, the red one still becomes a run. Spaces inside a tag belong to its run, and a
  // tag around nothing leaves no run, so the last case expects an empty list.
  const std::vector<Case> cases = {
      {"杀死<color=white>恐怖分子</color>", {{"杀死", std::nullopt}, {"恐怖分子", kWhite}}},
      {"<color=red>餐厅</color> 事故", {{"餐厅", kRed}, {" 事故", std::nullopt}}},
      {"杀死 <color=white> 女人  </color>", {{"杀死 ", std::nullopt}, {" 女人  ", kWhite}}},
      {"<color=red>a</color><color=white>b</color>c", {{"a", kRed}, {"b", kWhite}, {"c", std::nullopt}}},
      {"plain", {{"plain", std::nullopt}}},
      {"<color=blue>x</color>", {{"<color=blue>x</color>", std::nullopt}}},       // unknown colour
      {"a<color=red>unclosed", {{"a<color=red>unclosed", std::nullopt}}},         // no closing tag
      {"a<color=red", {{"a<color=red", std::nullopt}}},                           // no end of the tag
      {"<color=blue>x</color><color=red>y</color>", {{"<color=blue>x</color>", std::nullopt}, {"y", kRed}}},
      {"<color=red></color>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<ColorRun> runs = color_runs(c.text);
    // The sizes must agree before the loop, which uses the indices of runs to read c.runs.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first);
      EXPECT_EQ(runs[i].color, c.runs[i].second);
    }
  }
  // The unknown colour yields one run of plain text, so a list that is not empty may still hold no
  // coloured run.
  EXPECT_FALSE(has_color_run(color_runs("<color=blue>x</color>")));
  EXPECT_TRUE(has_color_run(color_runs("<color=red>x</color>")));
}

}  // namespace
}  // namespace eng

#pragma once
// Rich-text colour tags in UI texts: "<color=white>" or "<color=red>" up to the next "</color>" is a
// run in that colour, drawn without its tags. An unknown colour or a tag without its closing tag is
// plain text. The text itself (and the report's copy of it) keeps the tags.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {

struct ColorRun {
  std::string_view text;
  std::optional<Color> color;  // none: the Text's own colour
};

// The runs in order; empty runs are left out. Views into `text`.
std::vector<ColorRun> color_runs(std::string_view text);
bool has_color_run(const std::vector<ColorRun>& runs);

}  // namespace eng

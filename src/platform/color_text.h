#pragma once
// Colours written as text in HTML notation: "#RRGGBB" or "#RRGGBBAA" (hex digits of either case).
#include <optional>
#include <string_view>

#include "platform/math.h"

namespace eng {

// The colour, or nullopt when the text is not in that notation.
std::optional<Color> parse_html_color(std::string_view text);

}  // namespace eng

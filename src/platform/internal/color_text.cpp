/*
 * Parses "#RRGGBB" or "#RRGGBBAA" into channels from 0 to 1, opaque when alpha is absent, and
 * returns nothing for other text.
 */
#include "platform/color_text.h"

#include <charconv>

namespace eng {

std::optional<Color> parse_html_color(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos)
    return std::nullopt;
  auto channel = [&](size_t i) {
    unsigned value = 0;
    // The digits were checked above, so the result needs no test: "80" gives 128 / 255, about
    // 0.502.
    std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    return static_cast<float>(value) / 255.f;
  };
  return Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.f};
}

}  // namespace eng

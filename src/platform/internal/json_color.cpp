/*
 * Turns a JSON string or array into a colour; a three-number array gets alpha 1.
 */
#include "platform/internal/json_color.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/color_text.h"

namespace eng {

std::optional<Color> parse_color(const nlohmann::json& v) {
  if (v.is_string()) return parse_html_color(v.get<std::string>());
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return std::nullopt;
  // Compared as double before any cast: 1e39 fits a double but not a float, so it gives nullopt.
  for (const auto& channel : v)
    if (!channel.is_number() || std::fabs(channel.get<double>()) > std::numeric_limits<float>::max()) return std::nullopt;
  return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
}

}  // namespace eng

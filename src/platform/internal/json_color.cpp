#include "platform/internal/json_color.h"

#include <cmath>
#include <limits>
#include <string>

namespace eng {

std::optional<Color> parse_color(const nlohmann::json& v) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
        s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
      return std::nullopt;
    auto channel = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f; };
    return Color{channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.f};
  }
  if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return std::nullopt;
  for (const auto& channel : v)
    if (!channel.is_number() || std::fabs(channel.get<double>()) > std::numeric_limits<float>::max()) return std::nullopt;
  return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
}

}  // namespace eng

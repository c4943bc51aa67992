#pragma once
// Colours in data files: "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels 0..1.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/math.h"

namespace eng {

// The colour, or nullopt when the value is none of those forms.
std::optional<Color> parse_color(const nlohmann::json& v);

}  // namespace eng

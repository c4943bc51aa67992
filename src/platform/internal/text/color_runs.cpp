/*
 * Splits a text into plain and coloured runs in one pass from left to right, looking for an
 * opening tag, its '>' and the next closing tag. The runs are views, so the text must outlive
 * them.
 */
#include "platform/internal/text/color_runs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace eng {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::array<std::pair<std::string_view, Color>, 2> kNamedColors{{
    {"white", Color{1, 1, 1, 1}},
    {"red", Color{1, 0, 0, 1}},
}};

std::optional<Color> named_color(std::string_view name) {
  for (const auto& [n, c] : kNamedColors)
    if (n == name) return c;
  return std::nullopt;
}

void add(std::vector<ColorRun>& runs, std::string_view text, std::optional<Color> color) {
  if (!text.empty()) runs.push_back({text, color});
}

}  // namespace

std::vector<ColorRun> color_runs(std::string_view text) {
  std::vector<ColorRun> runs;
  size_t plain_from = 0;
  size_t search = 0;
  while ((search = text.find(kOpen, search)) != std::string_view::npos) {
    const size_t name_from = search + kOpen.size();
    const size_t tag_end = text.find('>', name_from);
    // A missing '>' is passed on as npos; searching from tag_end + 1 would wrap round to the start
    // of the text.
    const size_t close = tag_end == std::string_view::npos ? tag_end : text.find(kClose, tag_end + 1);
    const std::optional<Color> color =
        close == std::string_view::npos ? std::nullopt : named_color(text.substr(name_from, tag_end - name_from));
    if (!color) {
      // Only the search moves on; plain_from stays, so the rejected tag remains in the next plain
      // run. "a<color=blue>b</color>" comes back as one plain run.
      search = name_from;
      continue;
    }
    add(runs, text.substr(plain_from, search - plain_from), std::nullopt);
    add(runs, text.substr(tag_end + 1, close - tag_end - 1), color);
    plain_from = search = close + kClose.size();
  }
  add(runs, text.substr(plain_from), std::nullopt);
  return runs;
}

bool has_color_run(const std::vector<ColorRun>& runs) {
  return std::any_of(runs.begin(), runs.end(), [](const ColorRun& r) { return r.color.has_value(); });
}

}  // namespace eng

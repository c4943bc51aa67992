#pragma once
// The retained UI of the current engine: canvases, layout, graphics and controls, plus the entry
// points used by the runner (scripted clicks, the report's texts) and the window (screen size).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "platform/ui_rect.h"

namespace eng {

enum class ClickResult { Clicked, NoObject, NoControl, NotInteractable };

struct Ui {
  // A press and a release on the active object at a hierarchy path (or the nearest control above
  // it), dispatched at once; call it in the UI phase.
  static ClickResult click(std::string_view path);
  // Hierarchy path and text of every Text in the world, in scene order.
  static std::vector<std::pair<std::string, std::string>> texts();
  // The screen the layout fills, in pixels; starts at the engine's screen size.
  static Vec2 screen_size();
  static void set_screen_size(Vec2 pixels);
};

}  // namespace eng

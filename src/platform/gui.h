#pragma once
// Immediate-mode drawing for the on_gui hook: each call records a command in this frame's draw list,
// which the window's renderer draws over the scene and the headless twin keeps for tests. GUI
// rectangles are in screen pixels with the origin at the top left.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui_graphics.h"
#include "platform/ui_rect.h"

namespace eng {

enum class GuiKind { Texture, Label, Box, Button };

struct GuiCommand {
  GuiKind kind = GuiKind::Label;
  Rect rect;          // top-left origin
  std::string what;   // texture name or text
  Color color{1, 1, 1, 1};
  int font_size = 0;  // labels: the label style's size (0: the default size)
  TextAnchor alignment = TextAnchor::UpperLeft;  // labels: where the text sits in the rectangle
};

// The default label style. A change stays in force for every later label of the engine's life.
struct GuiLabelStyle {
  int font_size = 0;
  Color text_color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct Gui {
  static void draw_texture(const Rect& rect, std::string_view texture);
  static void label(const Rect& rect, std::string_view text);
  static void box(const Rect& rect, std::string_view text);
  // True in the frame a pointer that was pressed inside the rectangle is released inside it.
  static bool button(const Rect& rect, std::string_view text);
  // The tint of the commands that follow; white at the start of every frame.
  static void set_color(Color color);
  static Color color();
  static GuiLabelStyle& label_style();
  // The commands recorded in the current (or, after the frame, the last) drawing pass.
  static const std::vector<GuiCommand>& draw_list();
};

}  // namespace eng

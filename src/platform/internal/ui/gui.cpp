// The immediate-mode pass: commands recorded into the frame's draw list.
#include "platform/gui.h"

#include "platform/internal/ui/ui_service.h"

namespace eng {

namespace {

void record(GuiKind kind, const Rect& rect, std::string_view what) {
  UiService& ui = ui_service();
  ui.draw_list().push_back({kind, rect, std::string(what), ui.gui_color});
}

}  // namespace

void Gui::draw_texture(const Rect& rect, std::string_view texture) { record(GuiKind::Texture, rect, texture); }
void Gui::label(const Rect& rect, std::string_view text) { record(GuiKind::Label, rect, text); }
void Gui::box(const Rect& rect, std::string_view text) { record(GuiKind::Box, rect, text); }

bool Gui::button(const Rect& rect, std::string_view text) {
  record(GuiKind::Button, rect, text);
  return ui_service().gui_released_in(rect);
}

void Gui::set_color(Color color) { ui_service().gui_color = color; }
Color Gui::color() { return ui_service().gui_color; }
const std::vector<GuiCommand>& Gui::draw_list() { return ui_service().draw_list(); }

}  // namespace eng

// The immediate-mode pass: commands recorded into the frame's draw list.
#include "platform/gui.h"

#include "platform/internal/ui/ui_service.h"

namespace eng {

namespace {

// Copies the text, so the caller's view need not outlive the call, and takes the colour current at
// that moment; a later set_color() affects only later commands.
void record(GuiKind kind, const Rect& rect, std::string_view what) {
  UiService& ui = ui_service();
  ui.draw_list().push_back({kind, rect, std::string(what), ui.gui_color});
}

}  // namespace

void Gui::draw_texture(const Rect& rect, std::string_view texture) { record(GuiKind::Texture, rect, texture); }
void Gui::label(const Rect& rect, std::string_view text) {
  UiService& ui = ui_service();
  const GuiLabelStyle& style = ui.label_style;
  Color tint = ui.gui_color;
  // Built here instead of through record() because a label also carries font size and alignment,
  // and its text colour is multiplied by the tint: 0.5 times 0.5 gives 0.25.
  ui.draw_list().push_back({GuiKind::Label, rect, std::string(text),
                            {style.text_color.r * tint.r, style.text_color.g * tint.g, style.text_color.b * tint.b,
                             style.text_color.a * tint.a},
                            style.font_size, style.alignment});
}
void Gui::box(const Rect& rect, std::string_view text) { record(GuiKind::Box, rect, text); }

// The button is recorded whether or not it was pressed; the result only tells of a release inside
// the rect.
bool Gui::button(const Rect& rect, std::string_view text) {
  record(GuiKind::Button, rect, text);
  return ui_service().gui_released_in(rect);
}

void Gui::set_color(Color color) { ui_service().gui_color = color; }
Color Gui::color() { return ui_service().gui_color; }
// Returns the shared style itself, so a change applies to the labels drawn after it.
GuiLabelStyle& Gui::label_style() { return ui_service().label_style; }
const std::vector<GuiCommand>& Gui::draw_list() { return ui_service().draw_list(); }

}  // namespace eng

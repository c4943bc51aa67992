// The on-screen touch controls' components, their facade and the cursor state.
#include "platform/touch_controls.h"

#include "platform/reflect.h"
#include "platform/internal/ui/ui_service.h"
#include "platform/internal/world.h"

namespace eng {

ENG_REGISTER_TYPE(TouchButton, Component) { ENG_FIELD(button_name); }

ENG_REGISTER_TYPE(TouchPad, Component) {
  ENG_FIELD(pad_name);
  ENG_FIELD(sensitivity);
}

// The service stores the bare pointer, so each entry must be paired with the removal on exit.
void TouchButton::on_world_enter() { ui_service().add(*this); }
void TouchButton::on_world_exit() { ui_service().remove(*this); }
void TouchPad::on_world_enter() { ui_service().add(*this); }
void TouchPad::on_world_exit() { ui_service().remove(*this); }

bool TouchControls::shown() { return current_world().options().touch_screen; }

// An unknown control or axis name reads as 0, the same as a pad at rest.
float TouchControls::axis(std::string_view control, std::string_view axis) {
  return ui_service().pad_axis(control, axis);
}
float TouchControls::axis(std::string_view axis) { return ui_service().pad_axis_sum(axis); }
// May be called before a pad of that name enters the world: the service keeps the value, and the
// pad then works with it.
void TouchControls::set_sensitivity(std::string_view control, float sensitivity) {
  ui_service().set_sensitivity(control, sensitivity);
}
float TouchControls::sensitivity(std::string_view control) { return ui_service().sensitivity(control); }
// Button state lives in the world's input, not in the UI service, which only writes changes to it;
// presses made by input scripts are therefore seen here too.
bool TouchControls::button(std::string_view name) { return current_world().input().on_screen_button(name); }
bool TouchControls::button_down(std::string_view name) { return current_world().input().on_screen_button_down(name); }
bool TouchControls::button_up(std::string_view name) { return current_world().input().on_screen_button_up(name); }

// Only records the wish in the current world's service; nothing is applied to a window at this
// point.
void Cursor::set_lock(bool locked) { ui_service().cursor_locked = locked; }
bool Cursor::locked() { return ui_service().cursor_locked; }
void Cursor::set_visible(bool visible) { ui_service().cursor_visible = visible; }
bool Cursor::visible() { return ui_service().cursor_visible; }

}  // namespace eng

#pragma once
// The on-screen touch controls: buttons and look pads on UI objects, each feeding the control its
// scene names, fed by touches and the mouse in the UI phase, and the cursor's lock and visibility.
//
// A TouchButton is held while a touch or the left mouse button is down on its rectangle; it feeds the
// input model's on-screen button of its name when that changes, so the input's edges apply
// (input.on_screen_button_down(name) reads in the next frame) and input scripts can press the same
// names. A TouchPad takes a touch (or mouse press) that begins on it and, while it is held, reads the
// pointer's movement × the pad's sensitivity as its axes "Horizontal" and "Vertical" for that frame
// (0 when nothing moves). The movement counts in units of a thirtieth of the screen's height
// (kPadUnitsPerScreenHeight), so a drag turns a look by the same angle on any screen size.
//
// The controls belong to the touch build (EngineOptions::touch_screen): in the desktop build they are
// neither drawn (with everything under their objects) nor fed by pointers.
#include <string>
#include <string_view>

#include "platform/component.h"

namespace eng {

class TouchButton : public Component {
 public:
  std::string button_name;
  bool pressed() const { return pressed_; }

 protected:
  void on_world_enter() override;
  void on_world_exit() override;

 private:
  friend class UiService;
  bool pressed_ = false;
};

class TouchPad : public Component {
 public:
  std::string pad_name;
  float sensitivity = 1;  // the first pad of a name to enter gives the control's starting sensitivity

 protected:
  void on_world_enter() override;
  void on_world_exit() override;
};

struct TouchControls {
  static constexpr float kPadUnitsPerScreenHeight = 30;
  // True in the touch build: the controls show and take pointers.
  static bool shown();
  // An axis of a pad by control and axis name ("Horizontal" or "Vertical"); 0 when unknown.
  static float axis(std::string_view control, std::string_view axis);
  // An axis summed over every pad.
  static float axis(std::string_view axis);
  // A control's sensitivity, kept by name so that it holds while its pad is inactive.
  static void set_sensitivity(std::string_view control, float sensitivity);
  static float sensitivity(std::string_view control);
  static bool button(std::string_view name);
  static bool button_down(std::string_view name);
  static bool button_up(std::string_view name);
};

// Recorded by the engine; the window applies them.
struct Cursor {
  static void set_lock(bool locked);
  static bool locked();
  static void set_visible(bool visible);
  static bool visible();
};

}  // namespace eng

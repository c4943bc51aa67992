#pragma once
// A behaviour whose methods UI handlers call; each call is written into the shared trace.
#include <string>

#include "platform/engine_fixture.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace eng::test {

class UiProbe : public Behaviour {
 public:
  void Pressed() { trace().push_back("pressed"); }
  void Toggled(bool on) { trace().push_back(std::string("toggled ") + (on ? "on" : "off")); }
  void Slid(float v) { trace().push_back("slid " + std::to_string(v)); }
  void Pick(int n) { trace().push_back("pick " + std::to_string(n)); }
  void Fail() {
    trace().push_back("fail");
    fault("handler broke");
  }
  void on_gui() override {
    Gui::set_color({1, 0, 0, 1});
    Gui::label({10, 10, 100, 20}, "分数");
    if (Gui::button(gui_button, "Go")) trace().push_back("gui button");
  }
  Rect gui_button{100, 100, 80, 40};
};

// Feeds the left mouse button at a point and runs a frame.
inline void mouse_frame(Engine& engine, Vec2 at, bool down) {
  engine.input().set_mouse_position(at);
  engine.input().set_mouse_button(0, down);
  engine.run_frame(0.02);
}

// A press in one frame and a release in the next.
inline void mouse_click(Engine& engine, Vec2 at) {
  mouse_frame(engine, at, true);
  mouse_frame(engine, at, false);
}

}  // namespace eng::test

#pragma once
// The UI service of a world: the canvases and touch controls in the world, the pointers (the left
// mouse button and every touch) followed across frames, their dispatch to the controls in frame
// phase 4, the immediate-mode draw list of phase 8 and the cursor state.
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui.h"
#include "platform/handle.h"
#include "platform/touch_controls.h"
#include "platform/ui.h"
#include "platform/internal/world_service.h"

namespace eng {

class World;

class UiService : public WorldService {
 public:
  explicit UiService(World& world);

  void dispatch_ui() override;
  void draw() override;

  void add(Canvas& c) { canvases_.push_back(&c); }
  void remove(Canvas& c) { erase(canvases_, &c); }
  void add(TouchButton& b) { touch_buttons_.push_back(&b); }
  void remove(TouchButton& b);
  void add(TouchPad& p);
  void remove(TouchPad& p) { erase(touch_pads_, &p); }

  // The control a pointer at a screen point reaches: the top-most raycast target's nearest control
  // at or above it. Null when nothing is hit, or the hit graphic has no control that takes pointers.
  Selectable* hit(Vec2 point) const;
  ClickResult click(std::string_view path);

  Vec2 screen_size() const { return screen_; }
  void set_screen_size(Vec2 pixels) { screen_ = pixels; }

  float pad_axis(std::string_view control, std::string_view axis) const;
  float pad_axis_sum(std::string_view axis) const;
  void set_sensitivity(std::string_view control, float sensitivity);
  float sensitivity(std::string_view control) const;

  std::vector<GuiCommand>& draw_list() { return draw_list_; }
  Color gui_color = {1, 1, 1, 1};
  GuiLabelStyle label_style;
  // Whether a pointer pressed inside a GUI rectangle (top-left origin) was released inside it this frame.
  bool gui_released_in(const Rect& gui_rect) const;

  bool cursor_locked = false;
  bool cursor_visible = true;

 private:
  struct Pointer {
    int id = 0;  // -1: the mouse
    Vec2 position{0, 0};
    Vec2 press_position{0, 0};
    Vec2 delta{0, 0};
    bool began = false;
    bool ended = false;
    bool cancelled = false;
    Handle control;  // the control it pressed
    Handle pad;      // the touch pad it began on
  };
  struct Release {
    Vec2 press_position;
    Vec2 position;
  };
  struct PadControl {
    std::string name;
    float sensitivity;
    Vec2 axes;  // this frame's
  };

  template <class T>
  static void erase(std::vector<T*>& list, T* item) {
    std::erase(list, item);
  }
  void gather_pointers();
  void dispatch(Pointer& p);
  void feed_touch_buttons();
  PadControl* pad_control(std::string_view name);
  const PadControl* pad_control(std::string_view name) const;
  Pointer* pointer(int id);

  World& world_;
  Vec2 screen_;
  std::vector<Canvas*> canvases_;
  std::vector<TouchButton*> touch_buttons_;
  std::vector<TouchPad*> touch_pads_;
  std::vector<Pointer> pointers_;
  std::vector<Release> releases_;
  std::vector<PadControl> pads_;
  std::vector<GuiCommand> draw_list_;
};

UiService& ui_service();
// Pixels per layout unit for an object: its nearest canvas's scale, 1 outside canvases.
float canvas_scale_of(const GameObject& object);

}  // namespace eng

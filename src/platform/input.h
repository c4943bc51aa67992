#pragma once
// The input model, sampled once per frame: keys and mouse buttons by name, named axes, touches and
// the on-screen touch buttons. Raw events (from an input script or a window) arrive between frames;
// begin_frame latches them, so pressed and released edges hold for exactly one frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};  // screen pixels, origin bottom left
  Vec2 delta{0, 0};     // movement since the last frame
};

class InputState {
 public:
  // Key names: "A".."Z", "Alpha0".."Alpha9", "Space", "Escape", "Return", "Tab", "Backspace",
  // "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "UpArrow",
  // "DownArrow", "LeftArrow", "RightArrow", "F1".."F12", and the mouse buttons "Mouse0".."Mouse2".
  static bool is_key_name(std::string_view name);

  // Raw feed. An unknown key name is refused (false) so that the caller can report it.
  bool set_key(std::string_view name, bool down);
  void set_axis(std::string_view name, float value);
  void set_mouse_position(Vec2 position) { mouse_position_ = position; }
  void set_button(std::string_view name, bool down);
  void touch_event(int id, TouchPhase phase, Vec2 position);

  // Latches the raw feed for the frame.
  void begin_frame();

  bool key(std::string_view name) const;       // held
  bool key_down(std::string_view name) const;  // pressed this frame
  bool key_up(std::string_view name) const;    // released this frame
  bool mouse_button(int button) const;
  bool mouse_button_down(int button) const;
  bool mouse_button_up(int button) const;
  bool any_key() const;
  bool any_key_down() const;
  // A named axis; 0 when nothing set it.
  float axis(std::string_view name) const;
  Vec2 mouse_position() const { return mouse_position_; }
  bool button(std::string_view name) const;
  bool button_down(std::string_view name) const;
  bool button_up(std::string_view name) const;
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }

 private:
  struct Edge {
    bool raw = false;        // as fed
    bool pressed = false;    // went down since the last latch
    bool released = false;   // went up since the last latch
    bool release_next = false;  // pressed and released between two latches: up in the next frame
    bool held = false;
    bool down = false;
    bool up = false;
    void feed(bool is_down);
    void latch();
  };
  struct Named {
    std::string name;
    Edge edge;
  };
  struct TouchTrack {
    Touch touch;
    bool fed = false;  // an event since the last latch
  };
  static int key_index(std::string_view name);
  const Edge* named(std::string_view name) const;

  std::vector<Edge> keys_ = std::vector<Edge>(key_count());
  std::vector<Named> buttons_;
  std::vector<std::pair<std::string, float>> axes_;
  std::vector<TouchTrack> tracks_;
  std::vector<Touch> touches_;
  Vec2 mouse_position_{0, 0};
  static int key_count();
};

}  // namespace eng

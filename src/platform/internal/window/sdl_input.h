#pragma once
// Feeds SDL's keyboard, mouse and touch events into the engine's input model. Screen positions are
// pixels from the bottom left; mouse motion is positive right and up; fingers get small touch ids.
#include <bitset>
#include <utility>
#include <vector>

#include <SDL2/SDL_events.h>

#include "platform/input.h"

namespace eng {

class SdlInputFeed {
 public:
  // Feeds one event of a window of this size; other events are ignored.
  void feed(const SDL_Event& event, InputState& input, Vec2 window_size);
  // Releases every key, button and touch held (focus loss), so nothing stays pressed.
  void release_all(InputState& input);
  // Releases the mouse buttons held, as the cursor is freed.
  void release_mouse_buttons(InputState& input);
  // While the cursor is free the mouse only points: the left button reaches the UI's pointer, not
  // Mouse0 ("Fire1"), the other buttons nothing, and moving it turns no look ("Mouse X", "Mouse Y").
  void set_pointing_only(bool on) { pointing_only_ = on; }

 private:
  void key(InputState& input, Key k, bool down);
  int touch_id(SDL_FingerID finger, bool begin);

  std::bitset<kKeyCount> held_;
  bool pointing_only_ = false;
  std::vector<std::pair<SDL_FingerID, int>> fingers_;  // finger, touch id
  std::vector<std::pair<int, Vec2>> touch_positions_;  // touch id, last position
};

}  // namespace eng

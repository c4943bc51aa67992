// Latching of one pressable thing: its latched state changes at most once per frame, so a press and
// a release that fall between two samples are seen in two consecutive frames. An edge that could not
// be shown yet stays noted for the next sample.
#include "platform/input.h"

namespace eng {

void EdgeState::feed(bool is_down) {
  if (is_down == raw) return;
  raw = is_down;
  (is_down ? saw_press : saw_release) = true;
}

void EdgeState::latch() {
  down = up = false;
  if (!held && (saw_press || raw)) {
    held = down = true;
    saw_press = false;
  } else if (held && (saw_release || !raw)) {
    held = false;
    up = true;
    saw_release = false;
  }
}

}  // namespace eng

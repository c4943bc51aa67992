/*
 * Stores the flag and derives the lock from the cursor's visibility, so visibility is set first.
 */
#include "player/MouseLock.h"

#include "platform/touch_controls.h"

void MouseLock::SetMouseLocked(bool value) {
  mouseLocked = value;
  eng::Cursor::set_visible(!value);
  eng::Cursor::set_lock(!eng::Cursor::visible());
}

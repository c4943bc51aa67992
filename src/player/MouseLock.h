#pragma once
// The mouse cursor's lock: locked means hidden and held in the window.
#include "platform/reflect.h"

class MouseLock {
 public:
  static bool MouseLocked() { return mouseLocked; }
  static void SetMouseLocked(bool value);

 private:
  static inline eng::Static<bool> mouseLocked{"MouseLock.mouseLocked", false};
};

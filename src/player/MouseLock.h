#pragma once
// The mouse cursor's lock: locked means hidden and held in the window.
class MouseLock {
 public:
  static bool MouseLocked() { return mouseLocked; }
  static void SetMouseLocked(bool value);

 private:
  static inline bool mouseLocked = false;
};

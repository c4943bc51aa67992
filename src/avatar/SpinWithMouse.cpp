/*
 * Measures the mouse's movement since the last frame and turns the object by it while pressed.
 */
#include "avatar/SpinWithMouse.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reflect.h"

void SpinWithMouse::update() {
  const eng::Vec3 mouse(eng::Engine::current().input().mouse_position(), 0);
  nowPos = mouse;
  if (isClick) {
    const eng::Vec3 d = nowPos - oldPos;
    // With length 3, a movement of (5, 2) turns by -5 degrees; (3, 0) does nothing.
    if (std::abs(d.x) > std::abs(d.y) && std::abs(d.x) > length) transform().rotate({0, -d.x, 0});
  }
  oldPos = mouse;
}

ENG_REGISTER_TYPE(SpinWithMouse, eng::Behaviour) {
  ENG_FIELD(isClick);
  ENG_FIELD(nowPos);
  ENG_FIELD(oldPos);
  ENG_FIELD(length);
  register_snake_copies(type);
}

/*
 * Moves its object along its own forward and right directions each frame, scaled by the frame time
 * so that the speed does not depend on the frame rate.
 */
#include "player/FreeCamera.h"

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reflect.h"

void FreeCamera::update() {
  const eng::InputState& input = eng::Engine::current().input();
  const float boost = input.key(eng::Key::LeftShift) ? 2.f : 1.f;
  // The sum is not normalised: both axes at 1 give a length of about 1.41, so a diagonal at Speed
  // 10 covers about 14 units per second.
  const eng::Vec3 move = transform().forward() * input.axis(eng::Axis::Vertical) +
                         transform().right() * input.axis(eng::Axis::Horizontal);
  transform().set_position(transform().position() + move * (Speed * boost * eng::Time::delta_time()));
}

ENG_REGISTER_TYPE(FreeCamera, eng::Behaviour) { ENG_FIELD(Speed); register_snake_copies(type); }

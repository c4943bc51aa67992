/*
 * start settles whose animation is driven; update then runs a choice of target and state, a turn
 * and a clip request, in that order. targetPosition and state persist between choices, so the turn
 * and the clip carry on while timethink counts down.
 */
#include "missions/Wanderer.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace {
constexpr float kFade = 0.3f;
}  // namespace

void Wanderer::start() {
  // Must come before the first use of Myself, below and in update.
  if (!Myself) Myself = &transform();
  characterController = game_object().get_component<eng::CharacterController>();
  Myself->game_object().require_component<eng::Animation>().play_queued(IdlePose);
}

// At dt 0.02 a tenth of the remaining angle is turned, so the turn slows as it nears the target.
// From dt 0.2 on the cap completes it without overshooting.
float Wanderer::turn_fraction(float dt) { return std::min(5 * dt, 1.0f); }

void Wanderer::update() {
  if (timethink <= 0) {
    // A choice lasts timethink + 1 frames: this one and the countdown to 0.
    targetPosition.x = static_cast<float>(eng::Rand::range(-200, 200));
    targetPosition.z = static_cast<float>(eng::Rand::range(-200, 200));
    targetPosition.y = 0;
    // Counted in frames, not seconds, so a choice lasts longer at a lower frame rate.
    timethink = eng::Rand::range(100, 500);
    state = eng::Rand::range(0, 2);
  } else {
    --timethink;
  }
  const eng::Vec3 position = transform().position();
  // Levelling the target with the object keeps the direction horizontal.
  targetPosition.y = position.y;
  // A target straight above or below (a zero direction) keeps the rotation.
  const eng::Vec3 direction = eng::normalized(targetPosition - position);
  if (direction != eng::vec3::zero)
    transform().set_rotation(eng::slerp(transform().rotation(), eng::look_rotation(direction),
                                        turn_fraction(eng::Time::delta_time())));
  auto& animation = Myself->game_object().require_component<eng::Animation>();
  if (state == 0) animation.cross_fade(RunPose, kFade);
  if (state == 1) animation.cross_fade(IdlePose, kFade);
}

ENG_REGISTER_TYPE(Wanderer, eng::Behaviour) {
  ENG_FIELD(Myself);
  ENG_FIELD(RunPose);
  ENG_FIELD(IdlePose);
  ENG_FIELD(targetPosition);
  ENG_FIELD(timethink);
  ENG_FIELD(state);
  ENG_FIELD(characterController);
  ENG_FIELD(Speed);
  ENG_FIELD(Slip);
  ENG_FIELD(GravityMult);
  ENG_FIELD(DistanceToGround);
  ENG_FIELD(moveDirection);
  ENG_FIELD(fallvelocity);
  ENG_FIELD(isGrounded);
}

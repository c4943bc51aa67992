/*
 * Swaps one set of objects for another: the start hides the player set, and each update measures
 * the camera's gap to the player until it shows that set again.
 */
#include "player/CameraMover.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void CameraMover::start() {
  // Replaces whatever value the registered field held before.
  speed = 12;
  player->set_active(false);
  playergun->set_active(false);
  canvas1->set_active(false);
  canvas2->set_active(false);
}

void CameraMover::update() {
  eng::Transform& camera = cameraa->transform();
  camera.look_at(target->transform().position());
  const eng::Vec3 from = transform().position();
  const eng::Vec3 to = player->transform().position();
  const eng::Vec3 way = to - from;
  const float length = glm::length(way);
  const float step = speed * eng::Time::delta_time();
  // Taking `to` itself within one step prevents overshoot and a division by a zero length. At
  // speed 12, a 0.02 s frame steps 0.24 units.
  camera.set_position(length <= step ? to : from + way * (step / length));
  distance = glm::distance(camera.position(), to);
  if (distance < 1) {
    canvas1->set_active(true);
    canvas2->set_active(true);
    player->set_active(true);
    playergun->set_active(true);
    cameraa->set_active(false);
  }
}

ENG_REGISTER_TYPE(CameraMover, eng::Behaviour) {
  ENG_FIELD(player);
  ENG_FIELD(cameraa);
  ENG_FIELD(target);
  ENG_FIELD(playergun);
  ENG_FIELD(canvas1);
  ENG_FIELD(canvas2);
  ENG_FIELD(speed);
  ENG_FIELD(distance);
  register_snake_copies(type);
}

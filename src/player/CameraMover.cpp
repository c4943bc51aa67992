#include "player/CameraMover.h"

#include "platform/engine.h"
#include "platform/reflect.h"

void CameraMover::start() {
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
  type.field("player", &CameraMover::player);
  type.field("cameraa", &CameraMover::cameraa);
  type.field("target", &CameraMover::target);
  type.field("playergun", &CameraMover::playergun);
  type.field("canvas1", &CameraMover::canvas1);
  type.field("canvas2", &CameraMover::canvas2);
  type.field("speed", &CameraMover::speed);
  type.field("distance", &CameraMover::distance);
}

/*
 * Turns the tyres every frame and, from a score of 10, hands the bike over from its path mover to
 * physics.
 */
#include "missions/Bike.h"

#include "platform/reflect.h"
#include "platform/rigidbody.h"
#include "player/General.h"

namespace {
constexpr float kTyreTurn = 8;  // degrees a frame
}

void Bike::update() {
  tire1->transform().rotate({kTyreTurn, 0, 0});
  tire2->transform().rotate({kTyreTurn, 0, 0});
  if (General::score < 10) return;
  enable_mover(*bike, false);
  // This runs again on every later frame; looking first finds the body added earlier instead of
  // adding another.
  eng::Rigidbody* body = bike->get_component<eng::Rigidbody>();
  if (!body) body = &bike->add_component<eng::Rigidbody>();
  body->set_use_gravity(true);
}

ENG_REGISTER_TYPE(Bike, MissionScript) {
  ENG_FIELD(tire1);
  ENG_FIELD(tire2);
  ENG_FIELD(bike);
  register_snake_copies(type);
}

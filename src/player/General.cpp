#include "player/General.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(General, eng::Behaviour) {
  type.field("timer", &General::timer);
  type.field("HealthBar", &General::HealthBar);
  type.static_field("score", &General::score);
  type.static_field("cash", &General::cash);
}

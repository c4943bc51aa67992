#include "player/General.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(General, eng::Behaviour) {
  type.static_field("score", &General::score);
  type.static_field("cash", &General::cash);
}

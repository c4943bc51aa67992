/*
 * Registers the fields on top of Wanderer's, with Score as a static shared by all instances.
 */
#include "missions/Enemy.h"

#include "platform/reflect.h"

ENG_REGISTER_TYPE(Enemy, Wanderer) {
  ENG_STATIC(Score);
  ENG_FIELD(hp);
  ENG_FIELD(deadbody);
  ENG_FIELD(hitsound);
  ENG_FIELD(distancedamage);
  ENG_FIELD(car);
  ENG_FIELD(ragdog);
  register_snake_copies(type);
}

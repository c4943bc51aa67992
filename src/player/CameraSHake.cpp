/*
 * Counts `shake` down once per call and places the object anew each time.
 */
#include "player/CameraSHake.h"

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reflect.h"

// The last offset stays when the shake ends.
void CameraSHake::Shake() {
  if (shake > 0) {
    camera1->transform().set_local_position(eng::Rand::inside_unit_sphere() * shakeamount);
    // With `shake` 1 and `decreasefactor` 2 the shaking lasts about half a second.
    shake -= eng::Time::delta_time() * decreasefactor;
  } else {
    shake = 0;
  }
}

ENG_REGISTER_TYPE(CameraSHake, eng::Behaviour) {
  ENG_FIELD(camera1);
  ENG_FIELD(shakeamount);
  ENG_FIELD(shake);
  ENG_FIELD(decreasefactor);
  ENG_METHOD(Shake);
  register_snake_copies(type);
}

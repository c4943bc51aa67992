/*
 * Registers Recorder's fields, methods and Hit receiver, so that the engine can find them by name.
 */
#include "engine_fixture.h"

#include "platform/reflect.h"

namespace eng::test {

ENG_REGISTER_TYPE(Recorder, Behaviour) {
  ENG_FIELD(label);
  ENG_FIELD(counter);
  ENG_FIELD(other);
  ENG_FIELD(peer);
  ENG_FIELD(points);
  ENG_FIELD(clip);
  ENG_METHOD(Tick);
  ENG_METHOD(Boom);
  ENG_RECEIVER(Hit);
}

}  // namespace eng::test

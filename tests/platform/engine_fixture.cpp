#include "engine_fixture.h"

#include "platform/reflect.h"

namespace eng::test {

ENG_REGISTER_TYPE(Recorder, Behaviour) {
  type.field("label", &Recorder::label);
  type.field("counter", &Recorder::counter);
  type.field("other", &Recorder::other);
  type.field("peer", &Recorder::peer);
  type.field("points", &Recorder::points);
  type.field("clip", &Recorder::clip);
  type.method("Tick", &Recorder::Tick);
  type.method("Boom", &Recorder::Boom);
  type.receiver("Hit", &Recorder::Hit);
}

}  // namespace eng::test

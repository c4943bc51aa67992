// add_component hands back the component it made, even when that one's awake adds another.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/reflect.h"

namespace {

class AddsASourceOnAwake : public eng::Behaviour {
 public:
  // Runs while the outer add_component call is still at work, so the object already holds a newer
  // component when that call returns. Returning whichever component came last would hand back the
  // audio source.
  void awake() override { game_object().add_component<eng::AudioSource>(); }
};

}  // namespace

ENG_REGISTER_TYPE(AddsASourceOnAwake, eng::Behaviour) {}

TEST(AddComponent, ReturnsTheNewComponentWhenItsAwakeAddsAnother) {
  eng::EngineOptions o;
  o.echo_log = false;
  eng::Engine engine(o);
  eng::GameObject& object = engine.create_object("Holder");
  AddsASourceOnAwake& added = object.add_component<AddsASourceOnAwake>();
  // Compares addresses, so the reference must be the very component the object holds.
  EXPECT_EQ(&added, object.get_component<AddsASourceOnAwake>());
  EXPECT_NE(object.get_component<eng::AudioSource>(), nullptr);
}

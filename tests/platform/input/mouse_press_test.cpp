// Mouse presses on colliders: the down hook on the nearest collider's object under the mouse, the up
// hook on that same object wherever the mouse is released.
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/reflect.h"

namespace eng::test {
namespace {

class PressCounter : public Behaviour {
 public:
  int downs = 0;
  int ups = 0;
  void on_mouse_down() override { ++downs; }
  void on_mouse_up() override { ++ups; }
};

ENG_REGISTER_TYPE(PressCounter, Behaviour) {}

struct MousePressTest : EngineTest {
  MousePressTest() {
    GameObject& cam = engine.create_object("Camera");
    cam.set_tag("MainCamera");
    cam.add_component<Camera>();
    near_box = &box("Near", 5);
    far_box = &box("Far", 8);
  }
  PressCounter& box(const std::string& name, float z) {
    GameObject& o = engine.create_object(name);
    o.transform().set_position({0, 0, z});
    o.add_component<BoxCollider>();
    return o.add_component<PressCounter>();
  }
  void step(Vec2 mouse, std::optional<bool> down = std::nullopt) {
    engine.input().set_mouse_position(mouse);
    if (down) engine.input().set_key(Key::Mouse0, *down);
    engine.run_frame(1.0 / 60);
  }
  PressCounter* near_box = nullptr;
  PressCounter* far_box = nullptr;
};

TEST_F(MousePressTest, ThePressGoesToTheNearestColliderAndTheReleaseToTheSameObjectAnywhere) {
  const Vec2 centre(640, 360);
  step(centre, true);
  EXPECT_EQ(near_box->downs, 1);
  EXPECT_EQ(far_box->downs, 0) << "only the nearest collider";
  step({5, 5});
  step({5, 5}, false);  // released off every collider
  EXPECT_EQ(near_box->ups, 1);
  EXPECT_EQ(far_box->ups, 0);
  step({5, 5}, true);  // a press over nothing reaches no one
  step({5, 5}, false);
  EXPECT_EQ(near_box->downs, 1);
  EXPECT_EQ(near_box->ups, 1);
}

TEST_F(MousePressTest, DisabledBehavioursGetNoPress) {
  near_box->set_enabled(false);
  step({640, 360}, true);
  EXPECT_EQ(near_box->downs, 0);
  EXPECT_EQ(far_box->downs, 0);
}

}  // namespace
}  // namespace eng::test

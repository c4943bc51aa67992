#pragma once
// A behaviour that writes the physics hooks it receives into the shared trace as
// "label:hook other", and can fault in its trigger-enter hook or move its object's controller.
#include <string>

#include "../engine_fixture.h"
#include "platform/character_controller.h"
#include "platform/collider.h"
#include "platform/collider_2d.h"

namespace eng::test {

class ContactProbe : public Behaviour {
 public:
  std::string label = "p";
  bool fault_on_enter = false;
  Vec3 controller_motion{0, 0, 0};  // moved by each physics step when not zero
  Vec3 last_relative_velocity{0, 0, 0};
  Vec3 last_normal{0, 0, 0};
  int stays = 0;

  void fixed_update() override {
    if (controller_motion != Vec3(0, 0, 0)) game_object().require_component<CharacterController>().move(controller_motion);
  }
  void on_trigger_enter(Collider& other) override {
    note("trigger_enter", other.game_object().name());
    if (fault_on_enter) fault("probe fault");
  }
  void on_trigger_stay(Collider&) override { ++stays; }
  void on_trigger_exit(Collider& other) override { note("trigger_exit", other.game_object().name()); }
  void on_collision_enter(const Collision& c) override {
    note("collision_enter", c.game_object().name());
    last_relative_velocity = c.relative_velocity;
    last_normal = c.normal;
  }
  void on_collision_exit(const Collision& c) override { note("collision_exit", c.game_object().name()); }
  void on_controller_collider_hit(const ControllerColliderHit& hit) override {
    note("controller_hit", hit.game_object().name());
    last_normal = hit.normal;
  }
  void on_trigger_enter_2d(Collider2D& other) override { note("trigger_enter_2d", other.game_object().name()); }
  void on_trigger_exit_2d(Collider2D& other) override { note("trigger_exit_2d", other.game_object().name()); }

  void note(const std::string& hook, const std::string& other) { trace().push_back(label + ":" + hook + " " + other); }
};

}  // namespace eng::test

#pragma once
// A small course for the player rig: flat ground, a step, a steep slope and a platform moved by code,
// and a rig with a character controller, motor and look controller.
#include <string>

#include "game_fixture.h"
#include "player/CharacterMotor.h"
#include "player/FPSController.h"

namespace game::test {

inline std::string rig_scene(const std::string& rig_extra_components = "", const std::string& extra_objects = "") {
  return R"({"scene": "rig", "objects": [
    {"id": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [200, 1, 200]}}]},
    {"id": "Step", "position": [0, 0.125, 6], "components": [{"type": "BoxCollider", "fields": {"size": [4, 0.25, 2]}}]},
    {"id": "Slope", "position": [20, 2, 0], "rotation": [-60, 0, 0], "components": [{"type": "BoxCollider", "fields": {"size": [4, 0.2, 10]}}]},
    {"id": "Platform", "position": [-20, 0.25, 0], "components": [{"type": "BoxCollider", "fields": {"size": [4, 0.5, 4]}}]},
    {"id": "Player", "components": [
      {"type": "CharacterController", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "step_offset": 0.3}},
      {"type": "CharacterMotor"},
      {"type": "FPSController", "fields": {"FPSmain": {"ref": "Head"}}})" + rig_extra_components + R"(],
     "children": [{"id": "Head", "position": [0, 1.6, 0], "children": [{"id": "Camera", "components": [{"type": "Camera"}]}]}]})" +
         extra_objects + "]}";
}

// Frames of one physics step each (0.02 s), so that per-frame and per-step motion agree.
struct RigTest : GameTest {
  void step(int n) { frames(n, 0.02); }
  void SetUp() override {
    load(rig_scene());
    step(30);
  }
  CharacterMotor& motor() { return *object("Player").get_component<CharacterMotor>(); }
  FPSController& look() { return *object("Player").get_component<FPSController>(); }
  eng::Vec3 position() { return object("Player").transform().position(); }
  void place(eng::Vec3 p) {
    object("Player").transform().set_position(p);
    step(30);
  }
};

}  // namespace game::test

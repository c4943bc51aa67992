#pragma once
// What the mission scripts and the actors around their targets share: distances between objects,
// gaits on the path movers and clips, delays lowered after the first shot, and the completion mark.
#include <string_view>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/transform.h"

class MissionScript : public eng::Behaviour {
 protected:
  static float between(const eng::GameObject& a, const eng::GameObject& b);
  // The object's path mover speed and clip; both are repeated on every frame or tick a rule holds.
  static void set_speed(eng::GameObject& object, float speed);
  static void play(eng::GameObject& object, std::string_view clip);
  static void enable_mover(eng::GameObject& object, bool enabled);
  // After the first shot a delay above 0 is lowered by the frame time; true once the delay has run
  // out (and the first shot has been fired).
  static bool delay_over(float& delay);
  // Marks the mission complete while the score stands at the threshold or above.
  static void complete_at(int threshold);
  // A "stop" zone ends a ride: the car's mover stops and the target gets out and walks at 1.
  static void drop_off(eng::GameObject& car, eng::GameObject& target);
  // Clears the mission flow's completion and failure marks (the per-frame scripts' start).
  static void clear_marks();
  // The active object tagged `tag`, looked up again while `ref` is empty (the object may come
  // later); the engine's fault for a missing reference while there is none.
  static eng::GameObject& tagged(eng::Ref<eng::GameObject>& ref, std::string_view tag);
  static eng::Transform& tagged(eng::Ref<eng::Transform>& ref, std::string_view tag);
};

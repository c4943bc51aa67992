#pragma once
// What the mission scripts that watch a target for an escape share: the distance of the last tick,
// the failure request, and the steps of their ticks (gaits on the path movers and clips, delays
// lowered after the first shot, the completion mark). Each script ticks by a repeating timed call of
// its own "_Update", 1 second after its start and then every 0.5 seconds, and keeps its own static
// `escape` flag, which the mission flow reads for the script's builds.
#include <string_view>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class EscapeScript : public eng::Behaviour {
 public:
  float distance = 0;  // measured on the last tick, in world units

  // Reports a failure to the mission flow.
  void LevelFailed();

 protected:
  static constexpr double kFirstTick = 1;
  static constexpr double kTickPeriod = 0.5;

  static float between(const eng::GameObject& a, const eng::GameObject& b);
  // The object's path mover speed and clip; both are repeated on every tick a rule holds.
  static void set_speed(eng::GameObject& object, float speed);
  static void play(eng::GameObject& object, std::string_view clip);
  static void enable_mover(eng::GameObject& object, bool enabled);
  // After the first shot a delay above 0 is lowered by the frame time; true once the delay has run
  // out (and the first shot has been fired).
  static bool delay_over(float& delay);
  // Marks the mission complete while the score stands at the threshold or above.
  static void complete_at(int threshold);
};

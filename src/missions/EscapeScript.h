#pragma once
// What the mission scripts that watch a target for an escape share: the distance of the last tick
// and the failure request. Each script ticks by a repeating timed call of its own "_Update", 1 second
// after its start and then every 0.5 seconds; the escape scripts keep their own static `escape`
// flag, which the mission flow reads for the script's builds (the fleeing target `Enemies` has none).
#include "missions/MissionScript.h"

class EscapeScript : public MissionScript {
 public:
  float distance = 0;  // measured on the last tick, in world units

  // Reports a failure to the mission flow.
  void LevelFailed();

 protected:
  static constexpr double kFirstTick = 1;
  static constexpr double kTickPeriod = 0.5;

  // Slows a wounded armoured runner (below 500 hit points to 2.5, below 300 to 2); returns his
  // hit points.
  static int slow_by_wounds(eng::GameObject& target);
};

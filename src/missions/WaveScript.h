#pragma once
// What the wave scripts share: a copy of `killers` released every 5 seconds of game time at a
// cycle of spawn points (0, 1, ..., 6, then 1 to 6 again), without limit.
#include <vector>

#include "missions/MissionScript.h"
#include "platform/transform.h"

class WaveScript : public MissionScript {
 public:
  static constexpr float kPeriod = 5;
  static constexpr int kPoints = 7;

  eng::Ref<eng::GameObject> killers;              // the attacker template
  std::vector<eng::Ref<eng::Transform>> points;   // at least 7 spawn points
  float timer = kPeriod;                          // seconds to the next release
  int counter = 0;                                // index of the next spawn point

  void start() override;

 protected:
  // Counts the timer down and releases when it has run out; false (with an error line) when the
  // spawn points are too few, and the timer stays run out so the next frame tries again.
  bool release();
};

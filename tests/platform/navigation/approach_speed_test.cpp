// The speed an agent aims for as it nears its destination.
#include "platform/internal/navigation/approach_speed.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using eng::NavAgentParams;
using eng::nav::approach_speed;

TEST(ApproachSpeed, BrakesOnTheCurveThatEndsAtTheStoppingDistance) {
  NavAgentParams p;
  p.speed = 4;
  p.acceleration = 8;
  p.stopping_distance = 1;
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float remaining;
    bool stopped, arrived, braking;
    float expected;
  };
  const Case cases[] = {
      {10, false, false, true, 4},                       // far away: full speed
      {1.25f, false, false, true, 2},                     // sqrt(2 · 8 · 0.25)
      {1, false, false, true, 0},                         // at the stopping distance
      {0.5f, false, false, true, 0},                      // inside it
      {1.25f, false, false, false, 4},                    // no braking: full speed to the end
      {inf, false, false, true, 4},                       // remaining unknown
      {10, true, false, true, 0},                         // stopped
      {10, false, true, false, 0},                        // arrived
  };
  for (const Case& c : cases) {
    p.auto_braking = c.braking;
    EXPECT_FLOAT_EQ(approach_speed(p, c.remaining, c.stopped, c.arrived, 0), c.expected)
        << "remaining " << c.remaining << " stopped " << c.stopped << " arrived " << c.arrived;
  }
}

TEST(ApproachSpeed, ALongerStepBrakesEarlier) {
  NavAgentParams p;
  p.speed = 4;
  p.acceleration = 8;
  // With steps of 0.25 s: v · 0.125 + v² / 16 = 0.5 gives v = 2.
  EXPECT_FLOAT_EQ(approach_speed(p, 0.5f, false, false, 0.25f), 2);
  // Stepping the braking through reaches the point without passing it.
  float remaining = 3, speed = p.speed;
  const float step = 0.05f;
  for (int i = 0; i < 200 && remaining > 0; ++i) {
    const float aim = approach_speed(p, remaining, false, false, step);
    speed = std::max(aim, speed - p.acceleration * step);  // the acceleration limits braking
    remaining -= speed * step;
  }
  EXPECT_GT(remaining, -0.01f);
  EXPECT_LT(remaining, 0.01f);
}

}  // namespace

#pragma once
// The lucky wheel: once spun it turns about its local z axis, slowing down steadily, and pays by the
// angle at which it stops. A stop on a paying or empty sector restarts the wheel's wait; a stop on a
// spin-again sector, or between sectors, turns it again at once.
#include <string_view>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

// What a stop at an angle gives.
struct WheelSector {
  enum class Kind { Pays, Nothing, SpinAgain };
  Kind kind = Kind::SpinAgain;
  int cash = 0;  // the amount, for Pays
};

// The sector of a local z angle in [0, 360): both ends of each interval are excluded, and every
// angle outside the intervals spins again.
WheelSector wheel_sector(float degrees);

class SpinningWheel : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  bool spin = false;  // the wheel is turning
  float timer = 0;    // seconds left of the turn; also its speed

  eng::Ref<eng::GameObject> Spinbutton;
  eng::Ref<eng::Text> reward;
  eng::Ref<eng::Text> CashReward;
  eng::Ref<eng::GameObject> CashReward_Panel;

  void start() override;
  void fixed_update() override;

  void SpinFunction();

 private:
  void stop();
  void pay(int cash);
  void end_use();
};

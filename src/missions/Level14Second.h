#pragma once
// A pick-up watched every frame: the target walks to `carpoint`, where the car takes him in (shown
// by a double) and drives off; a "stop" zone lets him out, an "over" zone takes the car off.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level14Second : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> dummy;     // the target's double, shown while he rides
  eng::Ref<eng::GameObject> carpoint;  // the pick-up point
  float distance = 0;                  // target to carpoint, this frame
  bool once = false;                   // the pick-up happened

  void start() override;
  void update() override;
  void on_trigger_enter(eng::Collider& other) override;
};

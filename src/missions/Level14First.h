#pragma once
// The pick-up script (build 19), on the car: the target walks to the pick-up point, where the car
// takes him in (shown by a double) and drives off; the car gets away within 4.5 units of `endpoint`.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level14First : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> dummy;     // the target's double, shown while he rides
  eng::Ref<eng::GameObject> carpoint;  // the pick-up point
  eng::Ref<eng::GameObject> endpoint;  // where the car gets away
  bool once = false;                   // the pick-up happened
  float distanceover = 0;              // car to endpoint

  void start() override;
  void _Update();
  void on_trigger_enter(eng::Collider& other) override;
};

#pragma once
// The meeting script (build 17): a zone at the door reaching the kerb. The target rides in, shown by
// a double, until the car enters the zone (tag "stop"); then he gets out and walks, runs after the
// first shot, and gets away within 1 unit of the zone.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level12 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> Dummy;  // the target's double, shown while he rides
  eng::Ref<eng::GameObject> Target;
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> destination;

  void start() override;
  void _Update();
  void on_trigger_enter(eng::Collider& other) override;
};

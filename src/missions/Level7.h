#pragma once
// The car chase script (builds 12 and 15): the car speeds up to 2.5 once `delay` has run out after
// the first shot; it gets away within 2 units of `destination`, in build 15 already within 15.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level7 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> car;
  eng::Ref<eng::GameObject> destination;
  float delay = 0.5f;

  void start() override;
  void _Update();
};

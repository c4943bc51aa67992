#pragma once
// The running robber's script (build 13): the target runs; his path mover takes speed 2 once
// `delay` has run out after the first shot; he gets away within 3 units of `destination`.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level8 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> person1;
  eng::Ref<eng::GameObject> destination;
  float delay = 0;  // scene value

  void start() override;
  void _Update();
};

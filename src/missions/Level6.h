#pragma once
// The bank robbers' script (build 10): the target walks, runs at 3 once `delay` has run out after
// the first shot, and gets away within 3 units of `destination`.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level6 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> person1;
  eng::Ref<eng::GameObject> destination;
  float delay = 0;  // scene value

  void start() override;
  void _Update();
};

#pragma once
// The first mission's script: fails the mission when the target comes within 2 units of its
// destination (and takes the target off), completes it at one kill.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level1 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> destination;

  void start() override;
  void _Update();
};

#pragma once
// The robbery script (build 6): after the first shot the target and a bystander run; the target gets
// away within 3 units of `there`; a kill scored while the target lives reports a failure.
#include "missions/EscapeScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level3 : public SnakeCarrier<EscapeScript, snake_forms::kFull> {
 public:
  static inline bool escape = false;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> crowd1;  // a bystander with a path mover of its own
  eng::Ref<eng::GameObject> there;

  void start() override;
  void _Update();
};

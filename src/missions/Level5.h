#pragma once
// The build-9 mission: ten targets to kill. `counter` (shown by the HUD) follows the score in steps
// of 10; the mission fails when the player's health bar shows empty and completes at
// `levelcompletionscore`.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level5 : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  static inline int counter = 0;  // targets still to kill

  int levelcompletionscore = 100;
  eng::Ref<eng::GameObject> GeneralScript;  // carries the HUD's General

  void start() override;
  void update() override;
  // The count for a score: 10 at 0, one less for each 10 points, 0 for every multiple of 10 from
  // 100 to 200; `current` for any other score.
  static int count_for(int score, int current);
};

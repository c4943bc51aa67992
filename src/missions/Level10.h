#pragma once
// Traffic: after the first shot three cars speed up to 4.
#include "missions/MissionScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level10 : public SnakeCarrier<MissionScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> car1;
  eng::Ref<eng::GameObject> car2;
  eng::Ref<eng::GameObject> car3;

  void start() override;
  void update() override;
};

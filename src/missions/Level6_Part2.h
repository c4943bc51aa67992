#pragma once
// The bullet-distance counter with two guards; completes at 30 points.
#include "missions/Level4_Part2.h"
#include "snake_copies/SnakeCarrier.h"

class Level6_Part2 : public SnakeCarrier<Level4_Part2, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> soldier2;

  void update() override;

 protected:
  void guards(std::string_view clip) override;
};

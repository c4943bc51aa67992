#pragma once
// Six enemies (enemy1 to enemy6) idle until the first shot and attack 0.5 s after it; completes at 60.
#include <array>

#include "missions/AmbushScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level11 : public SnakeCarrier<AmbushScript, snake_forms::kFull> {
 public:
  void update() override;

 private:
  std::array<eng::Ref<eng::GameObject>*, 6> enemies() { return {&enemy1, &enemy2, &enemy3, &enemy4, &enemy5, &enemy6}; }
};

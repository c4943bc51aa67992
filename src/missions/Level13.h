#pragma once
// Ten enemies (enemy1 to enemy10) idle until the first shot and attack 0.5 s after it; completes at 100.
#include <array>

#include "missions/AmbushScript.h"
#include "snake_copies/SnakeCarrier.h"

class Level13 : public SnakeCarrier<AmbushScript, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> enemy7, enemy8, enemy9, enemy10;

  void update() override;

 private:
  std::array<eng::Ref<eng::GameObject>*, 10> enemies() {
    return {&enemy1, &enemy2, &enemy3, &enemy4, &enemy5, &enemy6, &enemy7, &enemy8, &enemy9, &enemy10};
  }
};

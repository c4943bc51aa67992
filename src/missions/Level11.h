#pragma once
// Six enemies idle until the first shot and attack 0.5 s after it; completes at 60.
#include <array>

#include "missions/AmbushScript.h"

class Level11 : public AmbushScript {
 public:
  eng::Ref<eng::GameObject> enemy1, enemy2, enemy3, enemy4, enemy5, enemy6;

  void update() override;

 private:
  std::array<eng::Ref<eng::GameObject>*, 6> enemies() { return {&enemy1, &enemy2, &enemy3, &enemy4, &enemy5, &enemy6}; }
};

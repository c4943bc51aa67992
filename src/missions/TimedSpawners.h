#pragma once
// `spawner` and `spawnerstatic`, two identical behaviours (one file: their names differ from
// Spawner's only by case): every 5 seconds a copy of a template at one of the first five points,
// without limit, and the template's own animation asked for "RunForward" each frame.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class TimedSpawner : public eng::Behaviour {
 public:
  static constexpr int kPointsUsed = 5;
  static constexpr float kPeriod = 5;

  eng::Ref<eng::GameObject> enemyspawn;  // what is created
  std::vector<eng::Ref<eng::GameObject>> points;  // entries 0 to 4 are used
  float timer = kPeriod;  // seconds to the next creation
  int i = 0;              // the point used last

  void update() override;
};

class spawner : public SnakeCarrier<TimedSpawner, snake_forms::kFull> {};
class spawnerstatic : public SnakeCarrier<TimedSpawner, snake_forms::kFull> {};

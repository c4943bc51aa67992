#pragma once
// Creates copies of a template on the ground at random spots of a square around itself, one every
// `timeSpawn` seconds at most, while fewer than `enemyCount` objects carry the template's tag. It
// does not track its copies: every object with the tag counts, so when the count drops below the
// limit the next copy follows at once.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class Spawner : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::GameObject> Objectman;  // what is created; its tag counts the copies
  int enemyCount = 0;
  float timeSpawn = 3;  // least seconds between two creations
  int radiun = 0;       // half the side of the square, world units
  float timetemp = 0;   // game time of the last creation

  void start() override;
  void update() override;
  // Where a copy made for the candidate point stands: 1 above the ground found below the point
  // 100 units over it (the scene's terrain), else 101 above the candidate point.
  static eng::Vec3 spawn_point(eng::Vec3 candidate);
};

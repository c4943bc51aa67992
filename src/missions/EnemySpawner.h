#pragma once
// Decides each frame whether a spawn is due and where, and then creates nothing: while a player is
// near (or always, without `PlayerEnter`) and fewer than `MaxObject` copies of its list live, every
// `TimeSpawn` seconds it picks a point in its square, finds the ground below it and chooses the
// next template. Nothing fills `spawnList`.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class EnemySpawner : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  std::vector<eng::Ref<eng::GameObject>> Objectman;  // the templates
  float TimeSpawn = 3;
  int MaxObject = 10;
  std::string PlayerTag = "Player";
  bool PlayerEnter = true;  // active only while an object tagged PlayerTag is within its x scale
  int indexSpawn = 0;       // the template chosen for the next spawn
  float timetemp = 0;       // game time of the last prepared spawn
  int ObjectsNumber = 0;    // live objects in spawnList
  std::vector<eng::Ref<eng::GameObject>> spawnList;

  void update() override;
  // Within the x scale of the spawner from an active object tagged PlayerTag.
  bool player_near() const;
};

#pragma once
// The fly-in camera of a mission start: the player rig, its rifle and the two UI roots wait inactive
// while the camera travels from this object toward the player, looking at `target`; within 1 unit
// it hands over to them and switches itself off.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class CameraMover : public SnakeCarrier<eng::Behaviour, snake_forms::kSecondSet> {
 public:
  eng::Ref<eng::GameObject> player;
  eng::Ref<eng::GameObject> cameraa;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::GameObject> playergun;
  eng::Ref<eng::GameObject> canvas1;
  eng::Ref<eng::GameObject> canvas2;
  float speed = 0;     // units per second; 12 from the start
  float distance = 0;  // from the camera to the player

  void start() override;
  void update() override;
};

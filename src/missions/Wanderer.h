#pragma once
// A wanderer: from time to time it picks a random point of the level's square (-200 to 199 on both
// ground axes), turns towards it and plays its running or its idle clip. It never changes its
// position: the fields of its ground mover are declared for the scenes, and nothing applies them.
#include <string>

#include "platform/behaviour.h"
#include "platform/character_controller.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/transform.h"

class Wanderer : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> Myself;  // whose animation plays the clips; the own transform when unset
  std::string RunPose = "Run";
  std::string IdlePose = "Idle";
  eng::Vec3 targetPosition{0, 0, 0};  // its height follows the wanderer's own every frame
  int timethink = 0;                  // frames left until the next choice
  int state = 0;                      // 0 walking (run clip), 1 standing (idle clip)
  eng::Ref<eng::CharacterController> characterController;
  // The ground mover's settings and state.
  float Speed = 3;
  float Slip = 10;
  float GravityMult = 1;
  float DistanceToGround = 0.1f;
  eng::Vec3 moveDirection{0, 0, 0};
  float fallvelocity = 0;
  bool isGrounded = false;

  void start() override;
  void update() override;
  // The fraction of the remaining turn made in a frame of `dt` seconds: 5 per second, at most 1.
  static float turn_fraction(float dt);
};

#pragma once
// The keyboard-and-mouse input of the player rig: walking, running with held breath, jump, fire,
// zoom and zoom steps by the wheel, reload, rifle switch and scope offset keys.
#include "platform/behaviour.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class FPSController;
class GunHanddle;

class FPSInputController : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  void awake() override;
  void start() override;
  void update() override;

 private:
  eng::Ref<GunHanddle> gunHanddle;
  eng::Ref<FPSController> FPSmotor;
};

#include "player/FPSController.h"

#include "platform/reflect.h"

void FPSController::HideGun(bool visible) {
  if (GunView) GunView->set_enabled(visible);
}

ENG_REGISTER_TYPE(FPSController, eng::Behaviour) {
  type.field("GunView", &FPSController::GunView);
  type.field("sensitivityXMult", &FPSController::sensitivityXMult);
  type.field("sensitivityYMult", &FPSController::sensitivityYMult);
  type.field("Noise", &FPSController::Noise);
  type.field("direction", &FPSController::direction);
  type.field("rotationDif", &FPSController::rotationDif);
}

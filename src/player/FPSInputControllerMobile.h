#pragma once
// The touch input of the player rig: the on-screen buttons "Fire" (on release) and "Zoom" (on
// press), the zoom slider that picks the rifle's zoom step, jump, and the drawing of one touch pad.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_controls.h"
#include "snake_copies/SnakeCarrier.h"

class FPSController;
class GunHanddle;
class TouchScreenVal;

class FPSInputControllerMobile : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<TouchScreenVal> touchZoom;
  eng::Ref<eng::GameObject> RT_GunScript;
  eng::Ref<eng::Scrollbar> zoom;
  eng::Ref<eng::GameObject> ScrollHandle;

  void awake() override;
  void start() override;
  void update() override;
  void on_gui() override;

  // The zoom step of a slider value: five bands of 0.2 from 0 to 1; -1 for a value outside.
  static int ZoomStep(float value);

 private:
  eng::Ref<GunHanddle> gunHanddle;
  eng::Ref<FPSController> FPSmotor;
};

#pragma once
// Watches the view camera's field of view: once it is at or below a threshold the rifle model hides
// and the scope picture covers the screen; when it widens the model shows and the crosshair is drawn.
#include <vector>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class WeaponZoom : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::ResourceRef<eng::Texture> CrosshairImg;
  eng::ResourceRef<eng::Texture> CrosshairZoom;
  eng::Ref<eng::Camera> FPSCamera;
  float ThresholdFOV = 45;
  bool IsZoom = false;
  std::vector<eng::Ref<eng::GameObject>> objectTemp;
  bool saved = false;

  void start() override;
  void update() override;
  void on_gui() override;

  void SaveScale();
  void Hiding(bool show);
};

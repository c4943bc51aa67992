#pragma once
// Makes its object's camera follow another camera every physics step: field of view (optionally)
// and pose. The engine's cameras have no culling mask or per-layer cull distances, so those parts of
// the follow are left out.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/ref.h"
#include "snake_copies/SnakeCarrier.h"

class CameraClone : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::Camera> Source;
  bool CopyFOV = false;

  void fixed_update() override;
};

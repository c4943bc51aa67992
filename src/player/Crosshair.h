#pragma once
// Draws a plain crosshair in the middle of the screen.
#include "platform/behaviour.h"
#include "platform/material.h"
#include "platform/resources.h"
#include "snake_copies/SnakeCarrier.h"

class Crosshair : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::ResourceRef<eng::Texture> CrosshairImg;
  void on_gui() override;
};

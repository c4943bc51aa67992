#pragma once
// Draws a plain crosshair in the middle of the screen.
#include "platform/behaviour.h"
#include "platform/material.h"
#include "platform/resources.h"

class Crosshair : public eng::Behaviour {
 public:
  eng::ResourceRef<eng::Texture> CrosshairImg;
  void on_gui() override;
};

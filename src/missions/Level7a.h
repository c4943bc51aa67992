#pragma once
// An escort car that speeds off at 2.5 after the first shot; it marks no completion.
#include "missions/DelayedCarScript.h"

class Level7a : public DelayedCarScript {
 public:
  void update() override;
};

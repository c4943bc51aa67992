#pragma once
// The practice help text, drawn over the view. The F key steps the scene's bullet-time camera to
// its next preset; past the last one the camera goes back to choosing at random.
#include <string>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "player/AS_ActionCamera.h"
#include "snake_copies/SnakeCarrier.h"

class HowTo : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<AS_ActionCamera> actioncam;
  std::string presetname = "Random Presets";  // the help text's last line

  void start() override;
  void update() override;
  void on_gui() override;
};

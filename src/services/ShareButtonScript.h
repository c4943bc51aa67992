#pragma once
// Shares a screenshot: at the end of the frame of the press, the frame just drawn is written as a
// PNG file named by the game's clock into the data folder and handed, with `message`, to the share
// sheet in a send intent. A press while a share is under way does nothing.
#include <optional>
#include <string>

#include "platform/behaviour.h"
#include "platform/routine.h"
#include "snake_copies/SnakeCarrier.h"

class ShareButtonScript : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  bool isProcessing = false;
  std::string message;

  void ButtonShare();
  eng::Routine ShareScreenshot();

 private:
  // Captures, encodes, writes and shares; the failed step and its reason, or nothing.
  std::optional<std::string> share_frame();
};

#pragma once
// Shares the game's title as text through the share sheet.
#include <string>

#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class ShareNetwork : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  std::string link = "Velmorax";
  std::string subject;  // a scene field that nothing reads

  void shareText();
};

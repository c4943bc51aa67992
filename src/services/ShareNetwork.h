#pragma once
// Shares the game's title as text through the share sheet.
#include <string>

#include "platform/behaviour.h"

class ShareNetwork : public eng::Behaviour {
 public:
  std::string link = "Velmorax";
  std::string subject;  // a scene field that nothing reads

  void shareText();
};

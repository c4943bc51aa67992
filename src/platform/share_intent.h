#pragma once
// Send intents for the phone's share sheet, as this machine stands in for it: an intent is the
// list of its builder calls in order, and starting it records "startActivity" in the host calls
// (platform/host_activity.h) with those calls flattened, and logs it. Only the calls a send intent
// of the game needs exist.
#include <string>
#include <vector>

namespace eng {

enum class IntentAction { Send };
enum class IntentExtra { Stream, Text, Subject };

class Intent {
 public:
  Intent& setAction(IntentAction action);
  Intent& putExtra(IntentExtra name, std::string value);
  Intent& setType(std::string type);
  // Each call's name, then its arguments: "setAction", "ACTION_SEND", "putExtra", "EXTRA_TEXT", ...
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

void start_activity(const Intent& intent);

}  // namespace eng

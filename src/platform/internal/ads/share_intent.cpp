// Send intents: kept as their calls, recorded and logged when started.
#include "platform/share_intent.h"

#include "platform/host_activity.h"
#include "platform/internal/world.h"

namespace eng {

Intent& Intent::setAction(IntentAction) {
  // Each call is kept flat, its name followed by its arguments. The action argument is not looked
  // at.
  calls_.insert(calls_.end(), {"setAction", "ACTION_SEND"});
  return *this;
}

Intent& Intent::putExtra(IntentExtra name, std::string value) {
  // A name other than Stream or Text is written as EXTRA_SUBJECT.
  const char* extra = name == IntentExtra::Stream ? "EXTRA_STREAM" : name == IntentExtra::Text ? "EXTRA_TEXT" : "EXTRA_SUBJECT";
  calls_.insert(calls_.end(), {"putExtra", extra, std::move(value)});
  return *this;
}

Intent& Intent::setType(std::string type) {
  calls_.insert(calls_.end(), {"setType", std::move(type)});
  return *this;
}

void start_activity(const Intent& intent) {
  std::string text = "startActivity:";
  // An intent with just a type of image/png logs: startActivity: "setType" "image/png".
  for (const std::string& part : intent.calls()) text += " \"" + part + "\"";
  current_world().log().info("share", text);
  host_activity().record("startActivity", intent.calls());
}

}  // namespace eng

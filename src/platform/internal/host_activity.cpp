/*
 * Logs each request made to the host and keeps it in calls_ with the current frame number, while
 * record keeps a call without logging it.
 */
#include "platform/host_activity.h"

#include "platform/internal/world.h"

namespace eng {

void HostActivity::request(std::string_view method, std::vector<std::string> args) {
  World& world = current_world();
  std::string text = "host activity: " + std::string(method) + "(";
  for (size_t i = 0; i < args.size(); ++i) text += (i ? ", \"" : "\"") + args[i] + "\"";
  world.log().info("host", text + ")");
  // Moved only now, because the log text above reads args.
  record(method, std::move(args));
}

void HostActivity::record(std::string_view method, std::vector<std::string> args) {
  calls_.push_back({current_world().time().frame, std::string(method), std::move(args)});
}

HostActivity& host_activity() { return current_world().host_activity(); }

}  // namespace eng

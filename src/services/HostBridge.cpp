/*
 * Checks a method name against a fixed list, forwards the call to the host activity and, for one
 * name, quits afterwards.
 */
#include "services/HostBridge.h"

#include <algorithm>
#include <array>

#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/host_activity.h"

namespace {
// Matching is exact and case-sensitive, so "chaping" and "ChaPing" are separate entries.
constexpr std::array<std::string_view, 7> kHostMethods = {"chaping", "GameVideo1", "ChaPing", "KeFu",
                                                          "MoreGame", "Hide",       "QuitGame"};
}  // namespace

void call_host(std::string_view method, std::vector<std::string> args) {
  if (std::find(kHostMethods.begin(), kHostMethods.end(), method) == kHostMethods.end())
    eng::fault("the host activity has no method \"" + std::string(method) + "\"");
  eng::host_activity().request(method, std::move(args));
  // Quitting comes last, so the host gets the request first.
  if (method == "QuitGame") eng::Application::quit();
}

#pragma once
// The phone's host activity as this machine stands in for it. On a phone the game calls methods of
// the activity that hosts it (ads, sharing, quitting); here every request is written to the log as
// an info line and kept, for tests and the runner's report. Nothing is answered.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct HostCall {
  int64_t frame = 0;
  std::string method;
  std::vector<std::string> args;
};

class HostActivity {
 public:
  void request(std::string_view method, std::vector<std::string> args);
  // Keeps a request of the stand-in ad, video and share services in the same list, in order; each
  // service writes its own log lines.
  void record(std::string_view method, std::vector<std::string> args);
  const std::vector<HostCall>& calls() const { return calls_; }

 private:
  std::vector<HostCall> calls_;
};

// The current engine's host activity.
HostActivity& host_activity();

}  // namespace eng

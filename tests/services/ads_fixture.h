#pragma once
// An engine whose stand-in ad services answer in a chosen mode, and the host calls as text.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/host_activity.h"

namespace game::test {

inline eng::EngineOptions ads_options(eng::AdsMode mode) {
  eng::EngineOptions o = GameTest::options();
  o.ads = mode;
  return o;
}

// Each host call as "method arg arg ...", from the `from`-th on.
inline std::vector<std::string> host_calls_text(size_t from = 0) {
  std::vector<std::string> out;
  const auto& calls = eng::host_activity().calls();
  for (size_t i = from; i < calls.size(); ++i) {
    std::string text = calls[i].method;
    for (const std::string& a : calls[i].args) text += " " + a;
    out.push_back(text);
  }
  return out;
}

}  // namespace game::test

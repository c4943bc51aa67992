#pragma once
// The engine's fault: thrown for a none handle, a missing component or an index outside an array. A
// fault ends the one call it happens in (a hook, a timed call, a routine step, a handler); the engine
// logs it and goes on.
#include <stdexcept>
#include <string>

namespace eng {

class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void fault(const std::string& what);

// Bounds-checked element access that faults instead of being undefined.
template <class Container>
auto& at(Container& c, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= c.size())
    fault("index " + std::to_string(index) + " outside an array of " + std::to_string(c.size()));
  return c[static_cast<size_t>(index)];
}

}  // namespace eng
